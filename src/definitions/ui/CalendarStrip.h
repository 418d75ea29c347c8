#pragma once

#include "definitions/CalendarPlanTable.h"
#include "settings/PeriodTableNames.h"

#include <QWidget>

class Database;
class MonthStepButton;
class Prompter;
class QLabel;
class QMenu;
class YearPlanView;

// "Çalışma Takvimi" on the pass page: one month of the person's work
// calendar, following the shown movement; the arrows step a month (held,
// they repeat), and the pop-up menu marks the chosen days of the calendar
// itself, so every person on it sees the change.
class CalendarStrip : public QWidget
{
    Q_OBJECT
public:
    CalendarStrip(Database &db, const PeriodTableNames &names, Prompter &prompter, QWidget *parent = nullptr);

    YearPlanView *planner() const { return m_planner; }
    MonthStepButton *backButton() const { return m_back; }
    MonthStepButton *forwardButton() const { return m_forward; }
    QMenu *menu() const { return m_menu; }
    int month() const { return m_month; }
    int year() const { return m_year; }

    // Calendar number, 0 or less for none (the strip greys out).
    void setCalendar(int calendarNo);
    void showMonth(int year, int month);
    void step(int months);
    void apply(const CalendarPlanTable::Entry &entry);

    static QColor contractualColour() { return QColor(192, 89, 86); }
    static QColor restDayColour() { return QColor(85, 85, 255); }

private:
    void paint();

    Database &m_db;
    PeriodTableNames m_names;
    Prompter &m_prompter;
    YearPlanView *m_planner;
    MonthStepButton *m_back;
    MonthStepButton *m_forward;
    QLabel *m_title;
    QMenu *m_menu;
    int m_calendar = 0;
    int m_year;
    int m_month;
};
