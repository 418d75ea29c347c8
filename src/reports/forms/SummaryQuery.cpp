#include "reports/forms/SummaryQuery.h"

#include "reports/SelectionJoin.h"
#include "store/Database.h"

namespace SummaryQuery {

QString build(const PeriodTableNames &names, bool filter, const QString &table, const QString &columns,
              const QString &condition, const QString &order, bool distinct)
{
    const SelectionJoin join = SelectionJoin::build(names, filter, QStringLiteral("s.\"Sicil\""));
    QString sql = QStringLiteral("SELECT %1%2, %3 FROM %4 s %5 WHERE (%6)")
                      .arg(distinct ? QStringLiteral("DISTINCT ") : QString(), columns, join.columns,
                           Database::qualified(Location::Data, table), join.joins, condition);
    if (!filter)
        sql += QStringLiteral(" AND sp.\"NO\" IS NOT NULL");
    return sql + QStringLiteral(" ORDER BY ") + join.orderPrefix + order;
}

} // namespace SummaryQuery
