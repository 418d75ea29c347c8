#pragma once

#include "timesheet/Hareket.h"

#include <cstddef>

struct PersonRunState;
class DayResolution;
class LeaveRules;
class WageRules;

// The time values of each pair of a day: snapped and rounded times, worked,
// meal, normal and missing minutes, overtime by class, late arrival and
// early leaving, holiday and rest-day fields, meal deduction tiers, premium
// windows and balancing; and the daily completion after the last pair.
class WorkedTime
{
public:
    WorkedTime(PersonRunState &state, const DayResolution &days, LeaveRules &leave, WageRules &wages)
        : m_s(state), m_days(days), m_leave(leave), m_wages(wages)
    {
    }

    // Planned minutes of today with the working copy.
    int dayPlan() const;
    void processPair(std::size_t index);
    // "Mesai Tamamla", daily: overtime fills the day's missing minutes.
    void dailyCompletion();

private:
    bool usesSaturdaySchedule() const;
    void prepare(Hareket &p) const;
    void ordinaryDay(Hareket &p, const Hareket *previous, const Hareket *next);
    void weeklyRestDay(Hareket &p);
    void contractualHoliday(Hareket &p);
    void publicHoliday(Hareket &p, int kind, const Hareket *previous, const Hareket *next);
    void shortenForHalfDay(Hareket &p);
    void mealDeduction(Hareket &p, int overtimeClass) const;
    void balancing(Hareket &p) const;
    void premiumWindows(Hareket &p) const;
    void premiumWindow(Hareket &p, int start, int end, double percentage, bool mealUnpaid, bool noOvertime) const;
    void addToDayTotals(const Hareket &p);

    PersonRunState &m_s;
    const DayResolution &m_days;
    LeaveRules &m_leave;
    WageRules &m_wages;
};
