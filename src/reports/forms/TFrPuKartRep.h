#pragma once

#include "reports/GeneratedReport.h"

#include <QString>

struct ReportContext;
struct ReportRequest;

// The daily attendance list (kind 2): computes the chosen days afresh into
// private tables and lists every person-day with its entry and exit, late,
// early and overtime, and whether the person came; "Özet Rapor" keeps only
// the state. The counts of the day kinds close the report.
class TFrPuKartRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
    // The list over an already computed per-day table (tests, other callers).
    static GeneratedReport build(ReportContext &context, const QString &dailyTable, bool filter, bool summary);
};
