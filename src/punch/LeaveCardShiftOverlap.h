#pragma once

// How well an attendance interval fits a shift, for choosing the shift of a
// leave-card pass: the minutes of overlap, or minus a distance when they do
// not overlap. All four values are minutes of the day (0–1439); the shift
// may pass midnight. Larger is better.
int LeaveCardShiftOverlap(int entryMinutes, int exitMinutes, int shiftStartMinutes, int shiftEndMinutes);
