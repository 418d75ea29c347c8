#pragma once

#include "settings/PeriodTableNames.h"
#include "store/Statement.h"
#include "timesheet/demo/DemoRandom.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class Database;

// A realistic, deterministic synthetic site: departments, four shifts (a
// five-day 45-hour day shift, morning, evening, a night shift crossing
// midnight) with tolerances, meal tiers and premium windows, two settings records, the Turkish holidays of
// the range, leave types of every kind, a rotating work calendar, and persons
// with one to four shifts whose punches carry the noise of a real month
// (early and late arrivals, overtime with approvals, lunch punches, hand
// corrections, now and then a missing punch), leave records and extra
// payments. The same options always give the same site.
class DemoSite
{
public:
    struct Options
    {
        int persons = 30;
        QDate from;
        QDate to;
        std::uint64_t seed = 1;
    };
    struct Summary
    {
        int persons = 0;
        std::int64_t punches = 0;
        int leaves = 0;
        int payments = 0;
    };

    DemoSite(Database &db, const PeriodTableNames &names, const Options &options);

    // Writes the whole site in one transaction. Throws VeskError when the
    // home already has persons (a demo never mixes with real data).
    Summary build();

private:
    enum class Kind { Office, Rotating, Night, Evening, Planned };
    struct Punch
    {
        QDateTime at;
        int onay = 0;
        int mesai = 0;
        int duz = 0;
    };
    struct Person
    {
        int kayitNo = 0;
        Kind kind = Kind::Office;
        int weekOffset = 0;
        QDate hired;
        QDate left;
        std::vector<std::pair<QDate, QDate>> daysOff; // whole-day leave
        QDate lateLeaveDay;                          // two hours of leave at the start
    };

    void writeDefinitions();
    void writeShifts();
    void writeHolidays();
    void writeCalendar();
    void writePerson(int index, Summary &summary);
    void writeLeaves(Person &p, Summary &summary);
    void writePayments(const Person &p, Summary &summary);
    void writePunches(const Person &p, Summary &summary);
    // Shift number worked on the day, 0 for a day off.
    int plannedShift(const Person &p, const QDate &day, bool *halfDay);
    void dayPunches(const Person &p, const QDate &day, int shift, bool halfDay, bool lastDay,
                    std::vector<Punch> &out);
    int calendarShift(const QDate &day) const;
    int holidayTip(const QDate &day) const;

    Database &m_db;
    PeriodTableNames m_names;
    Options m_options;
    DemoRandom m_random;
    QHash<QDate, int> m_holidays;
    std::unique_ptr<Statement> m_insertPunch;
};
