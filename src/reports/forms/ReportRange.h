#pragma once

#include "common/Moment.h"

#include <QDate>
#include <QString>

struct ReportRequest;

// The date-time range of the punch and leave lists. An end typed as hh:mm
// stands for that whole minute, so it reaches to second 59.
struct ReportRange
{
    Moment start;
    Moment end;

    static ReportRange of(const ReportRequest &request);
    // The report's (first) day; throws VeskError when none was given.
    static QDate firstDay(const ReportRequest &request);

    // "dd.mm.yyyy hh:nn" as typed.
    QString startText() const;
    QString endText() const;
};
