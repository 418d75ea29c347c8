#include "definitions/BulkPersons.h"

#include "store/Database.h"

namespace BulkPersons {

QList<qint64> recordKeys(Database &db, const PeriodTableNames &names, BulkPersonChoice choice)
{
    const QString persons = Database::qualified(Location::Data, names.persons());
    const QString sql =
        choice == BulkPersonChoice::All
            ? QStringLiteral("SELECT \"KAYITNO\" FROM %1 ORDER BY \"KAYITNO\"").arg(persons)
            : QStringLiteral("SELECT p.\"KAYITNO\" FROM %1 s JOIN %2 p ON p.\"KAYITNO\" = s.\"KAYITNO\" "
                             "ORDER BY s.\"OTOSIRA\"")
                  .arg(Database::qualified(Location::Root, QStringLiteral("PerSec")), persons);
    QSqlQuery q = db.exec(sql);
    QList<qint64> keys;
    while (q.next())
        keys.append(q.value(0).toLongLong());
    return keys;
}

} // namespace BulkPersons
