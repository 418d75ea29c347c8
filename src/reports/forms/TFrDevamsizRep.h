#pragma once

#include "common/Moment.h"
#include "reports/GeneratedReport.h"

#include <QString>
#include <QVariantList>

struct ReportContext;
struct ReportRequest;

// The persons absent on a day (kind 3, every absent row of the period's
// results on that day) or not yet in by a moment of it (kind 15, over a
// fresh computation of the day): an absent person is listed once the limit
// has reached the start of the person's shift, or always when the shift is
// unknown; a person who came is listed when the first punch is after the
// limit. The count at the end is of the persons listed.
class TFrDevamsizRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);

    // The rows to consider and how to judge them.
    struct Source
    {
        QString table;          // a per-day result table of the data location
        QString where;          // condition on its rows (s), may be empty
        QVariantList bindings;  // values of the condition
        Moment limit;
        bool allAbsent = false; // list every absent row whatever the shift
    };
    static GeneratedReport build(ReportContext &context, int kind, const Source &source);

    // The limit of kind 15: the day at the chosen time, 08:00 without one.
    static Moment limitOf(const QDate &day, const QTime &time);
};
