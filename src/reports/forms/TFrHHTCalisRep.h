#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The per-person day lists (kinds 5, 6, 8, 9, 10, 11, 12 and 23): one line
// per person with the days whose per-day rows meet the kind's condition,
// their count and the total of the kind's measure (or the day count).
class TFrHHTCalisRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
};
