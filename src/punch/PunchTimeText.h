#pragma once

#include "common/Moment.h"

#include <QString>

// The punch time of a terminal record as the collectors write it:
// "dd.mm.yyyy hh:nn:00" (terminals report no seconds).
struct PunchTimeText
{
    QString text;
    Moment moment; // empty when the fields name no real moment

    static PunchTimeText fromFields(int year, int month, int day, int hour, int minute);
    // Pieces taken from a file as they stand: day + "." + month + "." + year + " " + time.
    static PunchTimeText fromPieces(const QString &day, const QString &month, const QString &year, const QString &time);
};
