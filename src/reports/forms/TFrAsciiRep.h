#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The total report (kind 1): one line of period totals per person, the sums
// as summary, and — once the report is complete — the payroll transfer file
// with its description file at the path of the "Dosya" setting. A transfer
// file that cannot be written is reported as a warning; the report itself
// is still shown and the previous file is kept.
class TFrAsciiRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
};
