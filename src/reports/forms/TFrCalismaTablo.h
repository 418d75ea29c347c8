#pragma once

#include "reports/GeneratedReport.h"

struct ReportContext;
struct ReportRequest;

// The monthly grid (kind 4): one line per person of the period totals, one
// cell per day of the report period (at most 31): the letter of the shift
// worked ("*" after it for weekday or holiday overtime) or the code of the
// day, coloured by the day's kind, on red where a punch was typed by hand.
class TFrCalismaTablo
{
public:
    static GeneratedReport generate(ReportContext &context, const ReportRequest &request);

    // The letter of the shift at a 1-based place of the shift table; "?"
    // when there is no such place (also past the 48 letters).
    static QString shiftLetter(int position);
};
