#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The leave records (kind 16) that overlap a date-time range, of the chosen
// leave types; each leave type starts a new page headed by its number and
// name.
class TFrIzinbilRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
};
