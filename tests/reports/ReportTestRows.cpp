#include "reports/ReportTestRows.h"

#include "reports/output/LogicalRows.h"

QList<QStringList> bandRows(const ReportDocument &doc, BandKind band)
{
    return LogicalRows::texts(doc, band);
}
