#pragma once

#include "timesheet/PersonComputation.h"
#include "timesheet/PersonInputs.h"
#include "timesheet/ResultSink.h"
#include "timesheet/RunInputs.h"

#include <QString>

#include <vector>

// Rows a computation handed over, kept in order.
class CollectingSink : public ResultSink
{
public:
    void appendSonuc(const SonucRow &row) override { rows.push_back(row); }
    void appendTopSonuc(const TopSonucRow &row) override { totals.push_back(row); }

    // The rows of one day ("2024-03-05").
    std::vector<SonucRow> rowsOf(const char *day) const;

    std::vector<SonucRow> rows;
    std::vector<TopSonucRow> totals;
};

// A small site for hand-checked days. Shift 1 is the day shift 08:00-17:00
// with meal 12:00-13:00, tolerances 10 minutes, contractual holiday Saturday,
// rest day Sunday, classes: normal 1, contractual 4, rest day 2, public 3,
// religious 5. Shift 2 is the night shift 22:00-06:00 with meal 02:00-02:30.
// The person works shift 1, has no settings record and no calendar.
class TimesheetScenario
{
public:
    TimesheetScenario();

    static Moment at(const char *dateTime); // "2024-03-05 07:55[:30]"
    static int time(const char *hhmm);      // "08:00" → seconds of the day
    static std::int64_t dayOf(const char *date);

    Grup &shift(int no); // adds an empty shift when missing
    AyarlarRecord &settings(); // gives the person a settings record
    void punch(const char *dateTime, int onay = 0, int mesai = 0, int duz = 0);
    void holiday(const char *date, int tip) { m_holidays.emplace_back(dayOf(date), tip); }
    void calendarDay(const char *date, int tip, int grup);
    Izin1 &leaveType(int no); // adds an all-zero type when missing
    void leave(const char *from, const char *to, int izin);
    void extraPayment(const char *date, const char *amount, int tur);

    PersonInputs person;

    RunInputs runInputs() const;
    // Runs the person over [from, to].
    CollectingSink run(const char *from, const char *to, const PersonComputation::StopCheck &stop = {},
                       bool *completed = nullptr) const;
    // Runs a single day and returns its rows.
    std::vector<SonucRow> day(const char *date) const;

private:
    std::vector<Grup> m_shifts;
    std::vector<std::pair<std::int64_t, int>> m_holidays;
    std::shared_ptr<CalendarPlan> m_calendar;
    std::vector<Izin1> m_leaveTypes;
};
