#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The persons on leave on one day (kind 20), grouped by department, the
// annual leaves of that day and those about to start; then a table of the
// day's leaves per department and kind.
class TFrYillikGunluk
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
};
