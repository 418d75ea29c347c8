/*
 * Reads the change trail back for lists and files. read turns each non-empty filter field into one
 * WHERE condition and binds its value in the same order as its '?', so conditions and bindings
 * must grow together. It joins every trail row to the period's person table and copies the fifteen
 * selected columns, by position, into an AuditEntry. personBySicilNo turns a registry number into
 * the record key that a filter's persons list takes. captions and values give the thirteen display
 * columns in matching order.
 */
#include "store/AuditTrailReader.h"

#include "common/VeskError.h"
#include "store/AuditTrail.h"
#include "store/Database.h"
#include "store/SqlValue.h"

namespace AuditTrailReader {

QList<AuditEntry> read(Database &db, const PeriodTableNames &names, const AuditFilter &filter)
{
    // where and bindings are filled side by side: the n-th '?' in the joined conditions takes the
    // n-th binding.
    QStringList where;
    QVariantList bindings;
    if (filter.changedFrom.isValid()) {
        where.append(QStringLiteral("a.\"Zaman\" >= ?"));
        // The bound text is a bare ISO date such as "2024-03-04", so the lower bound starts at the
        // beginning of that day.
        bindings.append(filter.changedFrom.toString(Qt::ISODate));
    }
    if (filter.changedTo.isValid()) {
        where.append(QStringLiteral("a.\"Zaman\" < ?"));
        // changedTo is inclusive, so the bound is the next day and the comparison is strict:
        // changedTo 2024-03-04 binds "2024-03-05", which keeps a change at 23:59:59 on the 4th and
        // drops one at midnight on the 5th.
        bindings.append(filter.changedTo.addDays(1).toString(Qt::ISODate));
    }
    if (filter.day.isValid()) {
        where.append(QStringLiteral("a.\"Gun\" = ?"));
        bindings.append(SqlValue::date(filter.day));
    }
    // One placeholder per listed person, bound in list order: three persons give "IN (?, ?, ?)".
    if (!filter.persons.isEmpty()) {
        QStringList marks;
        for (const qint64 person : filter.persons) {
            marks.append(QStringLiteral("?"));
            bindings.append(person);
        }
        where.append(QStringLiteral("a.\"PerKayitNo\" IN (%1)").arg(marks.join(QStringLiteral(", "))));
    }
    if (!filter.table.isEmpty()) {
        where.append(QStringLiteral("lower(a.\"Tablo\") = lower(?)"));
        bindings.append(filter.table);
    }
    // The LEFT JOIN keeps rows that have no person, namely definitions (PerKayitNo 0) and persons
    // deleted since. Their SICILNO, ISIM and SOYAD come back NULL. The "<> 0" test stops a
    // definition from ever pairing with a person row.
    QString sql = QStringLiteral("SELECT a.\"No\", a.\"Zaman\", a.\"Kullanici\", a.\"Istasyon\", a.\"Tablo\", a.\"Kayit\", "
                                 "a.\"PerKayitNo\", p.\"SICILNO\", p.\"ISIM\", p.\"SOYAD\", a.\"Gun\", a.\"Islem\", "
                                 "a.\"Eski\", a.\"Yeni\", a.\"Komut\" FROM %1 a LEFT JOIN %2 p ON a.\"PerKayitNo\" <> 0 "
                                 "AND p.\"KAYITNO\" = a.\"PerKayitNo\"")
                      .arg(Database::qualified(Location::Root, AuditTrail::tableName()),
                           Database::qualified(Location::Data, names.persons()));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY a.\"No\"");
    QSqlQuery q = db.exec(sql, bindings);
    QList<AuditEntry> entries;
    while (q.next()) {
        AuditEntry e;
        e.no = q.value(0).toLongLong();
        e.when = SqlValue::toMoment(q.value(1)).toDateTime();
        e.user = SqlValue::toText(q.value(2));
        e.workstation = SqlValue::toText(q.value(3));
        e.table = SqlValue::toText(q.value(4));
        e.row = SqlValue::toText(q.value(5));
        e.person = q.value(6).toLongLong();
        e.sicilNo = SqlValue::toText(q.value(7));
        // Trimming drops the joining space when the first name or surname is missing, so a row
        // without a person gets an empty name.
        e.name = QString(SqlValue::toText(q.value(8)) + QLatin1Char(' ') + SqlValue::toText(q.value(9))).trimmed();
        e.day = SqlValue::toDate(q.value(10));
        e.action = SqlValue::toText(q.value(11));
        e.before = SqlValue::toText(q.value(12));
        e.after = SqlValue::toText(q.value(13));
        e.command = SqlValue::toText(q.value(14));
        entries.append(e);
    }
    return entries;
}

qint64 personBySicilNo(Database &db, const PeriodTableNames &names, const QString &sicilNo)
{
    // The registry number is trimmed before the exact match, so " 1024 " finds "1024".
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"KAYITNO\" FROM %1 WHERE \"SICILNO\" = ?")
                              .arg(Database::qualified(Location::Data, names.persons())),
                          {sicilNo.trimmed()});
    QList<qint64> keys;
    while (q.next())
        keys.append(q.value(0).toLongLong());
    if (keys.isEmpty())
        throw VeskError(QStringLiteral("Sicil numarası %1 olan personel yok.").arg(sicilNo));
    // A duplicated registry number is refused rather than guessed, because picking one key would
    // filter the trail for the wrong person.
    if (keys.size() > 1)
        throw VeskError(QStringLiteral("Sicil numarası %1 olan %2 personel var; sicil numaralarını personel "
                                       "penceresinde düzeltin.")
                            .arg(sicilNo)
                            .arg(keys.size()));
    return keys.first();
}

QStringList captions()
{
    return {QStringLiteral("No"),    QStringLiteral("Zaman"),   QStringLiteral("Kullanıcı"), QStringLiteral("İş İstasyonu"),
            QStringLiteral("Tablo"), QStringLiteral("Kayıt"),   QStringLiteral("Sicil No"),  QStringLiteral("Adı Soyadı"),
            QStringLiteral("Gün"),   QStringLiteral("İşlem"),   QStringLiteral("Eski"),      QStringLiteral("Yeni"),
            QStringLiteral("Komut")};
}

// Gives the texts in the same order as captions. The day stays empty for a definition, whose day
// is null.
QStringList values(const AuditEntry &e)
{
    return {QString::number(e.no),
            e.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            e.user,
            e.workstation,
            e.table,
            e.row,
            e.sicilNo,
            e.name,
            e.day.isValid() ? e.day.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
            e.action,
            e.before,
            e.after,
            e.command};
}

} // namespace AuditTrailReader
