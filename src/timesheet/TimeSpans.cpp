#include "timesheet/TimeSpans.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace TimeSpans {

int timeOfDayOverlap(int a, int b, int c, int e)
{
    // Turn the clock so that a sits at 0; a second span that wraps past
    // midnight is then lifted by a day together with a and b.
    const int shift = 1440 - a;
    int a1 = 0;
    int b1 = (b + shift) % 1440;
    const int c1 = (c + shift) % 1440;
    int e1 = (e + shift) % 1440;
    if (e1 < c1) {
        a1 = 1440;
        b1 += 1440;
        e1 += 1440;
    }
    if (a1 >= e1 || c1 >= b1)
        return -std::abs(c1 - a1);
    std::array<int, 4> v{a1, b1, c1, e1};
    std::sort(v.begin(), v.end());
    return v[2] - v[1];
}

int timeOfDayOverlap(Moment a, Moment b, Moment c, Moment e)
{
    return timeOfDayOverlap(a.minutesOfDay(), b.minutesOfDay(), c.minutesOfDay(), e.minutesOfDay());
}

int clippedIntersection(Moment a, Moment b, Moment &w1, Moment &w2)
{
    if (a >= w2 || b <= w1 || a >= b || w1 >= w2)
        return 0;
    w1 = std::max(a, w1);
    w2 = std::min(b, w2);
    return int(std::max<std::int64_t>(0, Moment::minutesBetween(w1, w2)));
}

} // namespace TimeSpans
