#pragma once

// What the days of the current week add up to for the weekly rest day and
// the contractual holiday; cleared whenever the week's rest day is processed.
struct WeeklyAccumulators
{
    int absentDays = 0;
    int normalMinutes = 0;
    int overtimeMinutes = 0;
    int carriedMinutes = 0; // normal-wage minutes carried to the contractual holiday
    bool restDayProcessed = false;
    bool restDayBlocked = false; // a leave that costs the rest day was used

    void clear() { *this = WeeklyAccumulators(); }
};
