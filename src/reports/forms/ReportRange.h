#pragma once

#include "common/Moment.h"

#include <QDate>
#include <QString>

struct ReportContext;
struct ReportRequest;
class ReportRow;

// The date-time range of the punch and leave lists. An end typed as hh:mm
// stands for that whole minute, so it reaches to second 59.
struct ReportRange
{
    Moment start;
    Moment end;

    static ReportRange of(const ReportRequest &request);
    // The range, also shown as the report's "Başlangıç" and "Bitiş".
    static ReportRange shownIn(ReportContext &context, const ReportRequest &request);
    // The report's (first) day; throws VeskError when none was given.
    static QDate firstDay(const ReportRequest &request);

    // "dd.mm.yyyy hh:nn" as typed.
    QString startText() const;
    QString endText() const;

    // A stored date-time column of a row as "dd.mm.yyyy hh:nn" (a blank when
    // empty).
    static QString cell(const ReportRow &row, const QString &key);
};
