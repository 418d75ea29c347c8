#include "reports/PeriodReportQuery.h"

#include "store/Database.h"

namespace PeriodReportQuery {

namespace {
QString build(const QString &table, const PeriodTableNames &names, bool filter, const QString &thenBy,
              const QString &personColumns = {})
{
    QString sql = QStringLiteral("SELECT s.*, p.\"SICILNO\" AS \"PersonSicilNo\"%2 FROM %1 s ")
                      .arg(Database::qualified(Location::Data, table), personColumns);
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

QString dailyWithPerson(const PeriodTableNames &names, bool filter)
{
    return build(names.dailyResults(), names, filter, {},
                 QStringLiteral(", p.\"DEPARTMAN\" AS \"PersonDepartman\", p.\"MESAI1\" AS \"PersonMesai1\", "
                                "p.\"MESAI2\" AS \"PersonMesai2\", p.\"MESAI3\" AS \"PersonMesai3\", "
                                "p.\"MESAI4\" AS \"PersonMesai4\", p.\"Aylik\" AS \"PersonMaas\", "
                                "p.\"KAYITNO\" AS \"PersonKayitNo\""));
}

} // namespace PeriodReportQuery
