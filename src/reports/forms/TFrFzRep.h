#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The overtime detail (kind 7): every per-day row with overtime in a chosen
// class, the person named on its first row only, class totals per group and
// for the report.
class TFrFzRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
};
