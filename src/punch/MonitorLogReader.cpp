#include "punch/MonitorLogReader.h"

#include "store/Database.h"
#include "store/SqlValue.h"

MonitorLogReader::MonitorLogReader(Database &db, PeriodTableNames names)
    : m_db(db)
    , m_names(std::move(names))
{
}

QList<MonitorLogRow> MonitorLogReader::rowsAfter(qint64 afterKey)
{
    // Person numbers are unique, so the look-up adds at most one row per pass.
    const QString sql =
        QStringLiteral("SELECT l.\"KayitNo\", l.\"No\", l.\"CihazZaman\", l.\"Kapi\", l.\"Durum\", l.\"ID\", "
                       "p.\"KAYITNO\", p.\"ISIM\", p.\"SOYAD\", d.\"Ad\", a.\"Ad\", p.\"FOTO\" "
                       "FROM %1 l LEFT JOIN %2 p ON p.\"NO\" = l.\"No\" "
                       "LEFT JOIN %3 d ON d.\"No\" = p.\"DEPARTMAN\" "
                       "LEFT JOIN %4 a ON a.\"No\" = p.\"ALTDEPARTMAN\" "
                       "WHERE l.\"KayitNo\" > ? ORDER BY l.\"KayitNo\"")
            .arg(Database::qualified(Location::Root, m_names.onlineLog()),
                 Database::qualified(Location::Data, m_names.persons()),
                 Database::qualified(Location::Data, QStringLiteral("Departman")),
                 Database::qualified(Location::Data, QStringLiteral("AltDepartman")));
    QSqlQuery q = m_db.exec(sql, {afterKey});
    QList<MonitorLogRow> rows;
    while (q.next()) {
        MonitorLogRow r;
        r.logKey = q.value(0).toLongLong();
        r.personNo = SqlValue::toDouble(q.value(1));
        r.deviceTime = SqlValue::toMoment(q.value(2));
        r.device = q.value(3).toLongLong();
        r.storedStatus = SqlValue::toInt(q.value(4));
        r.cardId = q.value(5).toLongLong();
        r.personKnown = !q.value(6).isNull();
        r.personName = SqlValue::toText(q.value(7)) + QLatin1Char(' ') + SqlValue::toText(q.value(8));
        r.department = SqlValue::toText(q.value(9));
        r.subDepartment = SqlValue::toText(q.value(10));
        r.photoFile = SqlValue::toText(q.value(11));
        rows.append(r);
    }
    return rows;
}
