#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The wage total report (kind 19): per person the period's hours and their
// amounts, extra payments, deductions and the wage earned; the sums as
// summary. Each generation also writes the description file
// "UcrAciklama20.txt" beside the payroll transfer file (a failure there is a
// warning; the report is still shown).
class TFrUcrAsciiRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
};
