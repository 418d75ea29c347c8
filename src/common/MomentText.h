#pragma once

#include "common/Moment.h"

#include <cstdint>

// Fast reading and writing of the stored date-time text "YYYY-MM-DD
// HH:MM:SS" (also "YYYY-MM-DD" and "YYYY-MM-DD HH:MM") for the bulk paths of
// the computation, where the general QDate/QTime parsers dominate the run.
namespace MomentText {

// The empty moment when the text is empty or not in that form.
Moment parse(const char *text, int length);
// Writes 19 characters "YYYY-MM-DD HH:MM:SS" (no terminator) and returns 19;
// the empty moment writes nothing and returns 0.
int formatDateTime(Moment m, char *out);

} // namespace MomentText
