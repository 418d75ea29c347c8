#pragma once

#include "common/Moment.h"

#include <QString>

// The duration the personnel window shows for a movement record: the time
// since the person's previous record as hours × 100 + minutes, each whole
// day adding 2400; 0 for a person's first record.
namespace MovementDuration {

int between(Moment previous, Moment current);
// "hh:nn" of an hours × 100 + minutes value ("26:30" for 2630).
QString text(int hhmm);
// The hours × 100 + minutes of a time of day.
int ofTimeOfDay(Moment m);

} // namespace MovementDuration
