#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The change trail report: every hand change made in a date range, for all
// persons or the selected ones, oldest first, with the values before and
// after.
class TFrDegisiklikRep
{
public:
    static constexpr int Kind = 25;
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
};
