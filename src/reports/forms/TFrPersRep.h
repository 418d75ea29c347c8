#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The personnel list (kind 24): the persons of the person search's current
// query (its text and bound values come with the request), with their count.
class TFrPersRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);
};
