#include "timesheet/PersonSelectionList.h"

#include "store/Database.h"
#include "store/PersonQuery.h"
#include "store/SqlValue.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
PersonSelectionList::Person personOf(const QSqlQuery &q)
{
    const QSqlRecord r = q.record();
    PersonSelectionList::Person p;
    if (r.indexOf(QStringLiteral("OTOSIRA")) >= 0)
        p.otosira = q.value(QStringLiteral("OTOSIRA")).toLongLong();
    p.kayitNo = qint64(SqlValue::toDouble(q.value(QStringLiteral("KAYITNO"))));
    p.no = SqlValue::toDouble(q.value(QStringLiteral("NO")));
    p.isim = SqlValue::toText(q.value(QStringLiteral("ISIM")));
    p.soyad = SqlValue::toText(q.value(QStringLiteral("SOYAD")));
    p.sicilNo = SqlValue::toText(q.value(QStringLiteral("SICILNO")));
    return p;
}
} // namespace

PersonSelectionList::PersonSelectionList(Database &db, const QString &table) : m_db(db), m_table(table) {}

int PersonSelectionList::count()
{
    return m_db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(Database::qualified(Location::Root, m_table)))
        .toInt();
}

QList<PersonSelectionList::Person> PersonSelectionList::rows()
{
    QSqlQuery q = m_db.exec(
        QStringLiteral("SELECT * FROM %1 ORDER BY \"OTOSIRA\"").arg(Database::qualified(Location::Root, m_table)));
    QList<Person> list;
    while (q.next())
        list.append(personOf(q));
    return list;
}

QList<PersonSelectionList::Person> PersonSelectionList::candidates(Database &db, const PeriodTableNames &names,
                                                                   const QString &searchText)
{
    PersonQuery query(names);
    query.setSearchColumn(QStringLiteral("ADISOYADI"));
    query.setSearchText(searchText);
    QSqlQuery q = db.exec(query.sql(), query.bindings());
    QList<Person> list;
    while (q.next())
        list.append(personOf(q));
    return list;
}

void PersonSelectionList::apply(const QList<std::int64_t> &removedRows, const QList<Person> &added)
{
    const QString table = Database::qualified(Location::Root, m_table);
    Transaction tx(m_db);
    for (std::int64_t otosira : removedRows)
        m_db.exec(QStringLiteral("DELETE FROM %1 WHERE \"OTOSIRA\" = ?").arg(table), {qlonglong(otosira)});
    if (!added.isEmpty() && count() == 0)
        m_db.emptyTable(Location::Root, m_table);
    for (const Person &p : added) {
        if (m_db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"NO\" = ?").arg(table), {p.no}).toInt() > 0)
            continue;
        m_db.exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\") "
                                 "VALUES (?, ?, ?, ?, ?)")
                      .arg(table),
                  {double(p.kayitNo), p.no, SqlValue::text(p.isim, 20), SqlValue::text(p.soyad, 20),
                   SqlValue::text(p.sicilNo, 12)});
    }
    tx.commit();
}
