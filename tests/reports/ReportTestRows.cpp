#include "reports/ReportTestRows.h"

#include "reports/output/LogicalRows.h"

QList<QStringList> bandRows(const ReportDocument &doc, BandKind band)
{
    QList<QStringList> out;
    for (const LogicalRows::Row &row : LogicalRows::collect(doc)) {
        if (row.band != band)
            continue;
        QStringList cells;
        for (const LogicalRows::Cell &c : row.cells)
            cells << c.text;
        out << cells;
    }
    return out;
}
