#pragma once

#include "reports/engine/Band.h"
#include "reports/engine/ReportRow.h"

#include <functional>

// One grouping of the detail rows: a header when the key changes, a footer
// when the group ends. Either band, and the whole level, can be switched off.
struct GroupLevel
{
    std::function<QString(const ReportRow &)> key;
    std::function<Band(const ReportRow &first)> header;
    std::function<Band(const ReportRow &last)> footer;
    bool enabled = true;
    bool headerEnabled = true;
    bool footerEnabled = true;
    // Each group after the first starts on a new page.
    bool newPage = false;
    // Called after the footer was placed (e.g. to start a new mirror sheet).
    std::function<void()> afterFooter;
};
