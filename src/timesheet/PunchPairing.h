#pragma once

#include "timesheet/Hareket.h"

#include <cstddef>
#include <cstdint>

struct PersonRunState;
class DayResolution;

// Pairs a person's punches strictly by position (1-2, 3-4, …) and decides
// which pairs belong to the current day. The cursor always rests on the
// first punch of the next pair to examine.
class PunchPairing
{
public:
    PunchPairing(PersonRunState &state, const DayResolution &days) : m_s(state), m_days(days) {}

    // Skips the punches older than two days before the current day, stopping
    // on a pair's first punch.
    void position();
    // Fills today's pair list; a pair that belongs to a later day is left
    // under the cursor for that day.
    void buildDayList();
    bool belongsToDay(const Hareket &candidate) const;

private:
    // Largest positive measure of the pair against the non-empty slots on
    // `day`, 0 when none is positive.
    int bestMeasure(const Hareket &pair, std::int64_t day, int *slot) const;

    PersonRunState &m_s;
    const DayResolution &m_days;
    std::size_t m_cursor = 0;
};
