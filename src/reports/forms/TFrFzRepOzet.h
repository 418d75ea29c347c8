#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The overtime totals (kind 22): one line of period totals per person, only
// the chosen classes' columns, packed from the left, and their sum.
class TFrFzRepOzet
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
};
