#include "punch/LeaveCardShiftOverlap.h"

#include <algorithm>
#include <array>
#include <cstdlib>

int LeaveCardShiftOverlap(int entryMinutes, int exitMinutes, int shiftStartMinutes, int shiftEndMinutes)
{
    // Turn the clock so that the entry sits at 0.
    const int shift = 1440 - entryMinutes;
    int entry = 0;
    int exit = (exitMinutes + shift) % 1440;
    const int start = (shiftStartMinutes + shift) % 1440;
    int end = (shiftEndMinutes + shift) % 1440;
    if (end < start) { // the shift crosses the turned midnight
        entry = 1440;
        exit += 1440;
        end += 1440;
    }
    if (entry >= end || start >= exit)
        return -std::abs(start - entry);
    std::array<int, 4> points{entry, exit, start, end};
    std::sort(points.begin(), points.end());
    return points[2] - points[1];
}
