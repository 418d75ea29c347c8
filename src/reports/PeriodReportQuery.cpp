#include "reports/PeriodReportQuery.h"

#include "store/Database.h"

namespace PeriodReportQuery {

namespace {
QString build(const QString &table, const PeriodTableNames &names, bool filter, const QString &thenBy)
{
    QString sql = QStringLiteral("SELECT s.*, p.\"SICILNO\" AS \"PersonSicilNo\" FROM %1 s ")
                      .arg(Database::qualified(Location::Data, table));
    if (filter)
        sql += QStringLiteral("INNER JOIN %1 r ON s.\"Sicil\" = r.\"NO\" ")
                   .arg(Database::qualified(Location::Root, QStringLiteral("PerSecRp")));
    sql += QStringLiteral("LEFT JOIN %1 p ON p.\"NO\" = s.\"Sicil\" ORDER BY ")
               .arg(Database::qualified(Location::Data, names.persons()));
    if (filter)
        sql += QStringLiteral("r.\"OTOSIRA\", ");
    return sql + QStringLiteral("s.\"KayitNo\"") + thenBy;
}
} // namespace

QString totals(const PeriodTableNames &names, bool filter)
{
    return build(names.totalResults(), names, filter, {});
}

QString daily(const PeriodTableNames &names, bool filter)
{
    return build(names.dailyResults(), names, filter, {});
}

} // namespace PeriodReportQuery
