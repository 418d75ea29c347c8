#include "period/CarryOverTrim.h"

#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSqlQuery>

using namespace Qt::Literals::StringLiterals;

namespace CarryOverTrim {

namespace {
// Every movement of a known person with its position among that person's
// records.
QString positions(const QString &movements, const QString &persons)
{
    return QStringLiteral("p AS (SELECT \"KAYITNO\" AS person, \"GIRIS\" AS entry, "
                          "row_number() OVER (PARTITION BY \"KAYITNO\" ORDER BY \"GIRIS\") AS pos FROM %1 "
                          "WHERE \"KAYITNO\" IN (SELECT \"KAYITNO\" FROM %2))")
        .arg(Database::qualified(Location::Data, movements), Database::qualified(Location::Data, persons));
}

int affected(QSqlQuery query)
{
    return query.numRowsAffected();
}

// Per person, the kept pair is the odd position chosen by `pick` among the
// entries that compare to the bound; rows on the wrong side of it go, and
// so do all rows of a person without such an entry.
int dropOutsideKeptPair(Database &db, const QString &movements, const QString &persons, const QString &pick,
                        const QString &comparison, const QString &dropped, Moment bound)
{
    const QString sql = u"WITH %1, k AS (SELECT person, %2 AS pos FROM p WHERE pos % 2 = 1 AND entry %3 ? "
                        "GROUP BY person) DELETE FROM %4 WHERE (\"KAYITNO\", \"GIRIS\") IN (SELECT p.person, p.entry FROM p "
                        "LEFT JOIN k "
                        "ON k.person = p.person WHERE k.pos IS NULL OR %5)"_s
                            .arg(positions(movements, persons), pick, comparison,
                                 Database::qualified(Location::Data, movements), dropped);
    return affected(db.exec(sql, {SqlValue::dateTime(bound)}));
}
} // namespace

int dropPairsBefore(Database &db, const QString &movements, const QString &persons, Moment from)
{
    // Everything before the first odd position entered at `from` or later.
    return dropOutsideKeptPair(db, movements, persons, u"min(pos)"_s, u">="_s, u"p.pos < k.pos"_s, from);
}

int dropPairsAfter(Database &db, const QString &movements, const QString &persons, Moment to)
{
    // Everything after the exit of the last odd position entered at `to` or earlier.
    return dropOutsideKeptPair(db, movements, persons, u"max(pos)"_s, u"<="_s, u"p.pos > k.pos + 1"_s, to);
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
