#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The entry-exit list (kind 14): each person's punches of a date-time range,
// as in/out pairs with their durations, or one direction only when just one
// of "Girişler" / "Çıkışlar" is chosen. Also fills the report's spreadsheet
// copy cell by cell.
class TFrImzaRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
};
