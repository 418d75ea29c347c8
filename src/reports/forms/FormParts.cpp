#include "reports/forms/FormParts.h"

#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/forms/ReportBands.h"
#include "store/Database.h"

namespace FormParts {

void writeAll(BandWriter &writer, Database &db, const QString &sql, const QVariantList &bindings)
{
    QSqlQuery q = db.exec(sql, bindings);
    const auto index = ReportRow::indexOf(q);
    while (q.next())
        writer.addRow(ReportRow::fromQuery(q, index));
    writer.finish();
}

} // namespace FormParts
