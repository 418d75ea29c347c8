#include "reports/ReportChoices.h"

#include "store/Database.h"

#include <QSqlQuery>

namespace ReportChoices {

QList<QPair<int, QString>> leaveTypes(Database &db)
{
    QList<QPair<int, QString>> out;
    if (!db.tableExists(Location::Data, QStringLiteral("Izin")))
        return out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"No\", \"Ad\" FROM %1 ORDER BY \"No\"")
                              .arg(Database::qualified(Location::Data, QStringLiteral("Izin"))));
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

int selectionCount(Database &db, const QString &table)
{
    if (!db.tableExists(Location::Root, table))
        return 0;
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(Database::qualified(Location::Root, table))).toInt();
}

bool hasAnnualLeaveType(Database &db)
{
    if (!db.tableExists(Location::Data, QStringLiteral("Izin")))
        return false;
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"Tip\" = 5")
                         .arg(Database::qualified(Location::Data, QStringLiteral("Izin"))))
               .toInt()
        > 0;
}

} // namespace ReportChoices
