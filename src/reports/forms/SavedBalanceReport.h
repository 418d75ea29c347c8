#pragma once

#include "reports/GeneratedReport.h"

#include <QString>

#include <array>
#include <functional>

struct ReportContext;
class ReportRow;

// The balance reports summed from the saved months (annual leave, balancing):
// one line per person of the period's person table in table order — sicil,
// name, department, an optional text column and three figures of which the
// third is printed red when negative — and a "Toplam :" line with the sums.
class SavedBalanceReport
{
public:
    struct Figures
    {
        QString extra;
        std::array<qint64, 3> values{};
    };
    struct Layout
    {
        int kind = 0;
        QString extraHeading; // empty: no text column
        std::array<QString, 3> headings;
        std::function<QString(qint64)> format;
    };

    // activeOnly: without the filter, only persons without a leaving date.
    // `compute` gets each person's row of the person table.
    static GeneratedReport generate(ReportContext &context, const Layout &layout, bool filter, bool activeOnly,
                                    const std::function<Figures(const ReportRow &person)> &compute);
};
