#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The leave totals (kind 13): per person the leave minutes of every chosen
// leave type, one column per type. Types beyond the tenth continue on
// further lines of ten under the first ones, so none is left out.
class TFrIzinTopRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
};
