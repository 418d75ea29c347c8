#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The detailed report (kind 0): every per-day result row of the report
// period, person by person, with the person's period totals, day counts and
// leave totals in his footer. It keeps a spreadsheet copy of what it prints
// (row and column per printed text) for the spreadsheet export; a copy that
// has passed row 16,000 continues on a new sheet after a person's footer.
class TFrAyrintiRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
};
