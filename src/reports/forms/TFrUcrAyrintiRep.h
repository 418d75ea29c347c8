#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The detailed wage report (kind 18): the per-day rows person by person
// with each quantity's hours and amount, the extra payment and deduction of
// the day, and the person's period totals with the wage earned.
class TFrUcrAyrintiRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
};
