#pragma once

#include "common/Moment.h"

#include <cstdint>

// The two interval measures every timesheet rule uses.
namespace TimeSpans {

// A time of day held as seconds since midnight, placed on a day number.
inline Moment at(std::int64_t day, int secondsOfDay)
{
    return Moment::fromDayAndSeconds(day, secondsOfDay);
}

// Minutes of the day (hours × 60 + minutes) of a time of day in seconds.
constexpr int minutesOfDay(int secondsOfDay)
{
    return secondsOfDay / 60;
}

// Overlap in minutes of [a, b] and [c, e] compared as times of day only
// (arguments are minutes of the day). Negative when they do not overlap;
// callers that need a duration take it as at least 0.
int timeOfDayOverlap(int a, int b, int c, int e);
int timeOfDayOverlap(Moment a, Moment b, Moment c, Moment e);

// Intersection of [a, b] with the window [w1, w2]: when they meet, the window
// is narrowed to the common part and its minutes are returned; otherwise the
// window is left alone and 0 is returned.
int clippedIntersection(Moment a, Moment b, Moment &w1, Moment &w2);

} // namespace TimeSpans
