#pragma once

#include "reports/GeneratedReport.h"

#include <QString>

struct ReportContext;
struct ReportRequest;

// The balancing balance (kind 21): per person the overtime banked for
// balancing and the balancing leave taken over a range of days, both read
// from the saved months, and their difference.
class TFrDenkRep
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);

    // Minutes as "%02d:%02d" of hours (toward zero) and minutes; zero as
    // ".. ..", a negative value under one hour keeps its sign ("-0:30").
    static QString minutes(qint64 value);
};
