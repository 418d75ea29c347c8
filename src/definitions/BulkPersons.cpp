#include "definitions/BulkPersons.h"

#include "store/Database.h"

namespace BulkPersons {

namespace {
// The chosen persons' rows in the order the operation goes through them.
QString chosenPersons(const PeriodTableNames &names, BulkPersonChoice choice, const QString &columns)
{
    const QString persons = Database::qualified(Location::Data, names.persons());
    return choice == BulkPersonChoice::All
        ? QStringLiteral("SELECT %1 FROM %2 p ORDER BY p.\"KAYITNO\"").arg(columns, persons)
        : QStringLiteral("SELECT %1 FROM %2 s JOIN %3 p ON p.\"KAYITNO\" = s.\"KAYITNO\" ORDER BY s.\"OTOSIRA\"")
              .arg(columns, Database::qualified(Location::Root, QStringLiteral("PerSec")), persons);
}
} // namespace

QStringList firstNames(Database &db, const PeriodTableNames &names, BulkPersonChoice choice, int limit)
{
    QSqlQuery q = db.exec(chosenPersons(names, choice, QStringLiteral("p.\"ISIM\", p.\"SOYAD\"")) + QStringLiteral(" LIMIT ?"),
                          {limit});
    QStringList result;
    while (q.next())
        result.append(QString(q.value(0).toString().trimmed() + QLatin1Char(' ') + q.value(1).toString().trimmed()).trimmed());
    return result;
}

QList<qint64> recordKeys(Database &db, const PeriodTableNames &names, BulkPersonChoice choice)
{
    QSqlQuery q = db.exec(chosenPersons(names, choice, QStringLiteral("p.\"KAYITNO\"")));
    QList<qint64> keys;
    while (q.next())
        keys.append(q.value(0).toLongLong());
    return keys;
}

} // namespace BulkPersons
