#include "reports/engine/ReportLookups.h"

#include "settings/PeriodTableNames.h"
#include "store/Database.h"

#include <QSqlQuery>

namespace {
QHash<int, QString> names(Database &db, Location location, const QString &table, const QString &key,
                          const QString &name)
{
    QHash<int, QString> out;
    if (!db.tableExists(location, table))
        return out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"%1\", \"%2\" FROM %3").arg(key, name, Database::qualified(location, table)));
    while (q.next())
        out.insert(q.value(0).toInt(), q.value(1).toString());
    return out;
}
} // namespace

ReportLookups ReportLookups::load(Database &db, const PeriodTableNames &tableNames)
{
    ReportLookups l;
    l.m_departments = names(db, Location::Data, QStringLiteral("Departman"), QStringLiteral("No"), QStringLiteral("Ad"));
    l.m_shifts = names(db, Location::Data, tableNames.shifts(), QStringLiteral("No"), QStringLiteral("Ad"));
    l.m_devices = names(db, Location::Root, QStringLiteral("cihaz"), QStringLiteral("NO"), QStringLiteral("ISIM"));
    if (db.tableExists(Location::Data, QStringLiteral("Izin"))) {
        QSqlQuery q = db.exec(QStringLiteral("SELECT \"No\", \"Ad\", \"Kisa\", \"Tip\" FROM %1")
                                  .arg(Database::qualified(Location::Data, QStringLiteral("Izin"))));
        while (q.next())
            l.m_leaveTypes.insert(q.value(0).toInt(), LeaveType{q.value(1).toString(), q.value(2).toString(), q.value(3).toInt()});
    }
    return l;
}

QString leaveDisplayName(const ReportLookups &lookups, int no)
{
    if (!lookups.hasLeaveType(no))
        return QStringLiteral("Belirsiz İzin:%1").arg(no);
    const QString name = lookups.leaveType(no).name;
    return name.isEmpty() ? QStringLiteral("İzin No:%1").arg(no) : name;
}
