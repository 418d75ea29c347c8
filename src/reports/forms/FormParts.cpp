#include "reports/forms/FormParts.h"

#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/forms/ReportBands.h"
#include "store/Database.h"

namespace FormParts {

void closingRule(Band &band, const ReportBands &bands, const PageFrame &frame)
{
    band.addLine(2);
    band.rule(frame.body().left(), frame.body().right(), 1, bands.rule());
}

Band headings(const ColumnSet &columns, const ReportBands &bands, const PageFrame &frame, double height)
{
    Band b;
    columns.headingLine(b, height, bands.bold());
    closingRule(b, bands, frame);
    return b;
}

void writeAll(BandWriter &writer, Database &db, const QString &sql, const QVariantList &bindings)
{
    QSqlQuery q = db.exec(sql, bindings);
    const auto index = ReportRow::indexOf(q);
    while (q.next())
        writer.addRow(ReportRow::fromQuery(q, index));
    writer.finish();
}

} // namespace FormParts
