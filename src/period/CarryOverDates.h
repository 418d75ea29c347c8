#pragma once

#include "common/Moment.h"

#include <QDate>

// The dates that bound a month's carry-over, all at 00:00: the archive keeps
// pairs entered from archiveFrom to archiveTo, the current tables keep
// movements from currentFrom on, the archive leave records touch
// leaveFrom..archiveTo.
struct CarryOverDates
{
    QDate month;         // first day of the month carried over
    Moment archiveFrom;  // the 17th of the month before
    Moment archiveTo;    // the 16th of the month after
    Moment currentFrom;  // the 16th of the month
    Moment leaveFrom;    // the 16th of the month before

    // Any day of the month.
    static CarryOverDates forMonth(const QDate &anyDay);
};
