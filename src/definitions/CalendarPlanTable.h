#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Database;

// The day plans of the work calendars (`Takgun`) and the calendars
// themselves (`Takvim`).
class CalendarPlanTable
{
public:
    struct Day
    {
        QDate day;
        int tip = 1; // 1 from the shift, 2 contractual holiday, 3 weekly rest day
        int grup = 0; // shift number, 0 none
    };

    // What a plan menu entry does to a day.
    struct Entry
    {
        enum class Kind { Clear, ContractualHoliday, WeeklyRestDay, Shift };
        Kind kind = Kind::Clear;
        int shiftNo = 0;
    };

    struct Shift
    {
        int no = 0;
        QString name;
    };

    explicit CalendarPlanTable(Database &db);

    // The shifts a plan can use, in number order.
    QList<Shift> shifts(const QString &shiftsTable);

    QList<Day> days(int calendarNo, int year);
    // Applies an entry to every day in one transaction: "Clear" deletes the
    // day's row; the others edit it or add one (Tip 1, Grup 0) and set the
    // day kind, or the shift keeping the kind.
    void apply(int calendarNo, const QList<QDate> &days, const Entry &entry);
    // Deletes a calendar with its plan in one transaction; its persons (in
    // the open period's personnel table) are left without a calendar.
    void deleteCalendar(int calendarNo, const QString &personsTable);

private:
    Database &m_db;
};
