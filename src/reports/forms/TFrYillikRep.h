#pragma once

#include "reports/GeneratedReport.h"

#include <QDate>

struct ReportContext;
struct ReportRequest;

// The annual-leave balance (kind 17) at a report day: the days a person has
// earned by seniority, the annual-leave days used since the last hiring
// anniversary (read from the saved months) and what remains.
class TFrYillikRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);

    // The hiring anniversary on or before `day`; 29 February becomes 1 March
    // in a year without it.
    static QDate anniversary(const QDate &hired, const QDate &day);
};
