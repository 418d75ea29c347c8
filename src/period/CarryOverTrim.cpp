#include "period/CarryOverTrim.h"

#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSqlQuery>

namespace CarryOverTrim {

namespace {
// Every movement of a known person with its position among that person's
// records.
QString positions(const QString &movements, const QString &persons)
{
    return QStringLiteral("p AS (SELECT rowid AS rid, \"KAYITNO\" AS person, \"GIRIS\" AS entry, "
                          "row_number() OVER (PARTITION BY \"KAYITNO\" ORDER BY \"GIRIS\") AS pos FROM %1 "
                          "WHERE \"KAYITNO\" IN (SELECT \"KAYITNO\" FROM %2))")
        .arg(Database::qualified(Location::Data, movements), Database::qualified(Location::Data, persons));
}

int affected(QSqlQuery query)
{
    return query.numRowsAffected();
}
} // namespace

int dropPairsBefore(Database &db, const QString &movements, const QString &persons, Moment from)
{
    const QString sql =
        QStringLiteral("WITH %1, first_kept AS (SELECT person, min(pos) AS pos FROM p "
                       "WHERE pos % 2 = 1 AND entry >= ? GROUP BY person) "
                       "DELETE FROM %2 WHERE rowid IN (SELECT p.rid FROM p LEFT JOIN first_kept f "
                       "ON f.person = p.person WHERE f.pos IS NULL OR p.pos < f.pos)")
            .arg(positions(movements, persons), Database::qualified(Location::Data, movements));
    return affected(db.exec(sql, {SqlValue::dateTime(from)}));
}

int dropPairsAfter(Database &db, const QString &movements, const QString &persons, Moment to)
{
    const QString sql =
        QStringLiteral("WITH %1, last_kept AS (SELECT person, max(pos) AS pos FROM p "
                       "WHERE pos % 2 = 1 AND entry <= ? GROUP BY person) "
                       "DELETE FROM %2 WHERE rowid IN (SELECT p.rid FROM p LEFT JOIN last_kept l "
                       "ON l.person = p.person WHERE l.pos IS NULL OR p.pos > l.pos + 1)")
            .arg(positions(movements, persons), Database::qualified(Location::Data, movements));
    return affected(db.exec(sql, {SqlValue::dateTime(to)}));
}

int dropOrphans(Database &db, const QString &movements, const QString &persons)
{
    return affected(db.exec(QStringLiteral("DELETE FROM %1 WHERE \"KAYITNO\" IS NULL OR \"KAYITNO\" = 0 "
                                           "OR \"KAYITNO\" NOT IN (SELECT \"KAYITNO\" FROM %2 "
                                           "WHERE \"KAYITNO\" IS NOT NULL)")
                                .arg(Database::qualified(Location::Data, movements),
                                     Database::qualified(Location::Data, persons))));
}

int dropLeavesEndingBefore(Database &db, const QString &leaves, Moment from)
{
    return affected(db.exec(
        QStringLiteral("DELETE FROM %1 WHERE \"SON\" < ?").arg(Database::qualified(Location::Data, leaves)),
        {SqlValue::dateTime(from)}));
}

int dropLeavesOutside(Database &db, const QString &leaves, Moment from, Moment to)
{
    return affected(db.exec(QStringLiteral("DELETE FROM %1 WHERE \"BAS\" > ? OR \"SON\" < ?")
                                .arg(Database::qualified(Location::Data, leaves)),
                            {SqlValue::dateTime(to), SqlValue::dateTime(from)}));
}

} // namespace CarryOverTrim
