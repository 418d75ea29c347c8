#pragma once

#include "timesheet/DayKind.h"
#include "timesheet/Grup.h"
#include "timesheet/Hareket.h"

#include <cstdint>

struct PersonRunState;

// Which shift applies on a day and what kind of day it is: the person's
// shift slots, the calendar day, the working copy of a shift, the measure of
// a pair against a shift, the choice of the day's shift and the day kind.
class DayResolution
{
public:
    explicit DayResolution(PersonRunState &state) : m_s(state) {}

    // Slots, the span of the person's shifts, the previous day's shift.
    void setUpPerson();
    // A calendar row of the day replaces the slots; without one the
    // person's own slots come back.
    void lookUpCalendarDay();
    // The working copy of a shift for today: the calendar day's kind moves
    // its holidays; an overtime-cancelled last pair clears its classes.
    Grup loadShift(int no) const;
    void loadWorkingCopy(int no);
    // Minutes of overlap (positive) or distance (negative) of a pair and the
    // shift's window on `day`; 0 for shift number 0.
    int measure(const Hareket &pair, int shiftNo, std::int64_t day) const;
    // Picks the day's shift from today's pairs and loads it.
    void chooseDayShift();
    DayKind classify() const;

private:
    void fillSlotsFromPerson();

    PersonRunState &m_s;
};
