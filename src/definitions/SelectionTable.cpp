#include "definitions/SelectionTable.h"

#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSqlQuery>

SelectionTable::SelectionTable(Database &db, const QString &table)
    : m_db(db)
    , m_table(table)
{
}

int SelectionTable::count()
{
    return m_db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(Database::qualified(Location::Root, m_table)))
        .toInt();
}

QList<SelectionTable::Row> SelectionTable::rows()
{
    QSqlQuery q = m_db.exec(
        QStringLiteral("SELECT \"OTOSIRA\", \"KAYITNO\", \"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\", \"Secilen\", "
                       "\"SecilenSaha\" FROM %1 ORDER BY \"OTOSIRA\"")
            .arg(Database::qualified(Location::Root, m_table)));
    QList<Row> list;
    while (q.next()) {
        Row r;
        r.otosira = q.value(0).toLongLong();
        r.kayitNo = qint64(SqlValue::toDouble(q.value(1)));
        r.no = SqlValue::toDouble(q.value(2));
        r.isim = SqlValue::toText(q.value(3));
        r.soyad = SqlValue::toText(q.value(4));
        r.sicilNo = SqlValue::toText(q.value(5));
        r.secilen = SqlValue::toText(q.value(6));
        r.secilenSaha = SqlValue::toText(q.value(7));
        list.append(r);
    }
    return list;
}

void SelectionTable::apply(const QList<std::int64_t> &removedRows, const QList<Row> &added)
{
    const QString table = Database::qualified(Location::Root, m_table);
    Transaction tx(m_db);
    for (std::int64_t otosira : removedRows)
        m_db.exec(QStringLiteral("DELETE FROM %1 WHERE \"OTOSIRA\" = ?").arg(table), {qlonglong(otosira)});
    if (!added.isEmpty() && count() == 0)
        m_db.emptyTable(Location::Root, m_table);
    for (const Row &r : added) {
        if (m_db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"NO\" = ?").arg(table), {r.no}).toInt() > 0)
            continue;
        m_db.exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\", \"Secilen\", "
                                 "\"SecilenSaha\") VALUES (?, ?, ?, ?, ?, ?, ?)")
                      .arg(table),
                  {double(r.kayitNo), r.no, SqlValue::text(r.isim, 20), SqlValue::text(r.soyad, 20),
                   SqlValue::text(r.sicilNo, 12), SqlValue::text(r.secilen, 60), SqlValue::text(r.secilenSaha, 20)});
    }
    tx.commit();
}

void SelectionTable::clear()
{
    m_db.emptyTable(Location::Root, m_table);
}
