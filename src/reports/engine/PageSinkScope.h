#pragma once

#include "reports/engine/ReportDocument.h"

// Hands a page sink to the next report document made on this thread: the
// job that runs a generation opens the scope, the form's document takes the
// sink when it is made (GeneratedReport::forKind), so no form has to pass
// it along. Later documents of the same run (snapshots, scratch copies) get
// none.
class PageSinkScope
{
public:
    explicit PageSinkScope(ReportDocument::PageSink sink);
    ~PageSinkScope();
    PageSinkScope(const PageSinkScope &) = delete;
    PageSinkScope &operator=(const PageSinkScope &) = delete;

    // The waiting sink (empty when none), which no later call gets again.
    static ReportDocument::PageSink take();
};
