#pragma once

#include "timesheet/LeaveRules.h"
#include "timesheet/SonucRow.h"
#include "timesheet/WageRules.h"

struct PersonRunState;
class DayResolution;

// The single row of a day without punches: public holiday, weekly rest day,
// contractual holiday, leave day or absent day, tested in that order so that
// a later kind overrides an earlier one.
class DayWithoutPunches
{
public:
    DayWithoutPunches(PersonRunState &state, DayResolution &days, LeaveRules &leave, WageRules &wages)
        : m_s(state), m_days(days), m_leave(leave), m_wages(wages)
    {
    }

    void computeAndWrite();

private:
    struct Day
    {
        SonucRow row;
        WageRules::RowMinutes wage;
        int planned = 0; // P
    };

    void publicHoliday(Day &d, int kind);
    void weeklyRestDay(Day &d);
    void contractualHoliday(Day &d);
    void absentDay(Day &d);
    // A leave covering the whole shift of a holiday or rest day whose type
    // does not keep that kind makes the day a leave day.
    void turnIntoLeaveDay(Day &d, const LeaveRules::Found &leave);
    void takeIntoDayTotals(const Day &d);

    PersonRunState &m_s;
    DayResolution &m_days;
    LeaveRules &m_leave;
    WageRules &m_wages;
};
