#pragma once

#include "reports/engine/ReportDocument.h"

#include <QStringList>

#include <memory>

// A finished generation: the document and what the user must be told about
// side outputs (e.g. a payroll file that was not written).
struct GeneratedReport
{
    std::unique_ptr<ReportDocument> document;
    QStringList warnings;

    // An empty document titled and masked as the kind says.
    static GeneratedReport forKind(int kind);
};
