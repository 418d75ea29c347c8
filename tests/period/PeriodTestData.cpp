/*
 * Builds and reads test data for the period tests: single-row inserts into the current tables, the
 * May 2011 carry-over scenario, per-person row counts, an order-independent text digest of tables,
 * closed months with their settings files and optional saved results, and small file helpers.
 */
#include "PeriodTestData.h"

#include "store/Database.h"
#include "store/TableCatalogue.h"
#include "store/TableSchemas.h"
#include "support/TempHome.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

namespace PeriodTestData {

void addPerson(Database &db, int key, const QString &name)
{
    // NO is set to ten times the key, so person 1 has number 10.
    db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"KAYITNO\", \"NO\", \"ISIM\", \"SOYAD\") VALUES (?, ?, ?, ?)"),
            {key, key * 10, name, QStringLiteral("Test")});
}

void addPunch(Database &db, double person, const QString &when)
{
    // Seconds are appended, so a punch is stored as "yyyy-MM-dd HH:mm:ss", the form the tests
    // query with.
    db.exec(QStringLiteral("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"ONAY\", \"MESAI\", \"DUZ\") "
                           "VALUES (?, ?, 0, 0, 0)"),
            {person, QString(when + QStringLiteral(":00"))});
}

void addLeave(Database &db, int person, const QString &from, const QString &to)
{
    // Every leave gets type 5; the ":00" suffix matches the punch format.
    db.exec(QStringLiteral("INSERT INTO \"Izinler\" (\"KAYITNO\", \"BAS\", \"SON\", \"IZIN\") VALUES (?, ?, ?, 5)"),
            {person, QString(from + QStringLiteral(":00")), QString(to + QStringLiteral(":00"))});
}

void addShift(Database &db, int no, const QString &name)
{
    db.exec(QStringLiteral("INSERT INTO \"Mesai\" (\"No\", \"Ad\") VALUES (?, ?)"), {no, name});
}

// All rows go in one transaction, committed only at the end.
void fillMay2011(Database &db)
{
    Transaction tx(db);
    for (int key : {1, 2, 3, 4, 5})
        addPerson(db, key, QStringLiteral("Kişi %1").arg(key));
    addShift(db, 1, QStringLiteral("Gündüz"));
    addShift(db, 2, QStringLiteral("Gece"));
    // Person 1: a pair before 17.04, pairs inside, an entry exactly at
    // 16.06 00:00 and a pair after it.
    for (const char *t : {"2011-04-10 08:00", "2011-04-10 17:00", "2011-04-17 08:00", "2011-04-17 17:00",
                          "2011-05-10 08:00", "2011-05-10 17:00", "2011-05-20 08:00", "2011-05-20 17:00",
                          "2011-06-16 00:00", "2011-06-16 08:00", "2011-06-20 08:00", "2011-06-20 17:00"})
        addPunch(db, 1, QString::fromLatin1(t));
    // Person 2: a missing punch; positions decide, not times (18.04 08:00
    // is the exit of 16.04's entry, 15.05 22:00 an exit too).
    for (const char *t : {"2011-04-16 08:00", "2011-04-18 08:00", "2011-04-18 17:00", "2011-05-15 22:00",
                          "2011-05-16 06:00", "2011-05-16 07:00"})
        addPunch(db, 2, QString::fromLatin1(t));
    // Person 3: nothing from 17.04 on; the last record is an entry alone.
    for (const char *t : {"2011-03-10 08:00", "2011-03-10 17:00", "2011-04-01 08:00"})
        addPunch(db, 3, QString::fromLatin1(t));
    // Person 4 leaves the persons table below.
    for (const char *t : {"2011-04-01 08:00", "2011-06-30 08:00"})
        addPunch(db, 4, QString::fromLatin1(t));
    // Person 5: an exit after 16.06 stays with its entry; the next entry goes.
    for (const char *t : {"2011-05-02 08:00", "2011-06-16 00:01", "2011-06-17 08:00"})
        addPunch(db, 5, QString::fromLatin1(t));
    // Key 0 has no person row: it stays in the archive but, as an orphan, leaves the current
    // table.
    addPunch(db, 0, QStringLiteral("2011-05-03 08:00"));
    // Deleting person 4 after inserting the punches leaves that person's punches untrimmed in the
    // archive and orphaned in the current table.
    db.exec(QStringLiteral("DELETE FROM \"Personel\" WHERE \"KAYITNO\" = 4"));

    // The five leaves probe the window edges: one ends a minute before 16.04, one ends exactly on
    // 16.04, one on 16.05, one starts at 16.06 00:00 and one a minute later.
    addLeave(db, 1, QStringLiteral("2011-04-01 00:00"), QStringLiteral("2011-04-15 23:59"));
    addLeave(db, 1, QStringLiteral("2011-04-10 00:00"), QStringLiteral("2011-04-16 00:00"));
    addLeave(db, 1, QStringLiteral("2011-05-10 00:00"), QStringLiteral("2011-05-16 00:00"));
    addLeave(db, 1, QStringLiteral("2011-06-16 00:00"), QStringLiteral("2011-06-18 00:00"));
    addLeave(db, 1, QStringLiteral("2011-06-16 00:01"), QStringLiteral("2011-06-20 00:00"));
    tx.commit();
}

QMap<int, int> rowsPerPerson(Database &db, const QString &table)
{
    // KAYITNO is cast to integer so keys stored as reals by addPunch group with integer keys.
    QSqlQuery q = db.exec(QStringLiteral("SELECT CAST(\"KAYITNO\" AS INTEGER), count(*) FROM %1 GROUP BY 1")
                              .arg(Database::qualified(Location::Data, table)));
    QMap<int, int> rows;
    while (q.next())
        rows.insert(q.value(0).toInt(), q.value(1).toInt());
    return rows;
}

// Each table yields "name:count", then its rows with values joined by "|", sorted so that row
// order does not matter; a missing table yields "name:-".
QString digest(Database &db, const QStringList &tables)
{
    QString text;
    for (const QString &table : tables) {
        text += table + QLatin1Char(':');
        if (!db.tableExists(Location::Data, table)) {
            text += QStringLiteral("-\n");
            continue;
        }
        QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1").arg(Database::qualified(Location::Data, table)));
        QStringList rows;
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values.append(q.value(i).toString());
            rows.append(values.join(QLatin1Char('|')));
        }
        rows.sort();
        text += QString::number(rows.size()) + QLatin1Char('\n') + rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    return text;
}

// The four current tables first, then the four archive tables named with the given yyyymm.
QStringList carryOverTables(const QString &yyyymm)
{
    return {QStringLiteral("Personel"), QStringLiteral("Mesai"), QStringLiteral("Izinler"),
            QStringLiteral("Kayitlar"), yyyymm + QStringLiteral("Per"), yyyymm + QStringLiteral("Mes"),
            yyyymm + QStringLiteral("Iz"), yyyymm + QStringLiteral("Kay")};
}

// Clears both tables, then writes two daily rows with the given minutes and one totals row with
// twice that, e.g. 400 gives Calsa 800.
void putResults(Database &db, const QString &daily, const QString &totals, const QString &name, int minutes)
{
    db.exec(QStringLiteral("DELETE FROM %1").arg(quoteIdentifier(daily)));
    db.exec(QStringLiteral("DELETE FROM %1").arg(quoteIdentifier(totals)));
    db.exec(QStringLiteral("INSERT INTO %1 (\"KayitNo\", \"Sicil\", \"AdSoyad\", \"Cal\") VALUES (1, 10, ?, ?), "
                           "(2, 10, ?, ?)")
                .arg(quoteIdentifier(daily)),
            {name, minutes, name, minutes});
    db.exec(QStringLiteral("INSERT INTO %1 (\"KayitNo\", \"Sicil\", \"AdSoyad\", \"Calsa\") VALUES (1, 10, ?, ?)")
                .arg(quoteIdentifier(totals)),
            {name, 2 * minutes});
}

void closeMonth(TempHome &home, const QString &yyyymm, int arananSaha, bool withResults)
{
    Database &db = home.db();
    for (const QString &suffix : {QStringLiteral("Per"), QStringLiteral("Mes"), QStringLiteral("Iz"), QStringLiteral("Kay")})
        db.createTable(Location::Data, yyyymm + suffix, *TableCatalogue::schemaForName(yyyymm + suffix));
    writeFile(home.path() + QStringLiteral("Cfg/VelmoraVESK_") + yyyymm.mid(2) + QStringLiteral(".INI"),
              QStringLiteral("[Puantaj]\nArananSaha=%1\n").arg(arananSaha).toUtf8());
    if (!withResults)
        return;
    db.createTable(Location::Data, QStringLiteral("Sc") + yyyymm, TableSchemas::sonuc().withoutAutoIncrement());
    db.createTable(Location::Data, QStringLiteral("Tm") + yyyymm, TableSchemas::topSonuc().withoutAutoIncrement());
    putResults(db, QStringLiteral("Sc") + yyyymm, QStringLiteral("Tm") + yyyymm, QStringLiteral("Ay ") + yyyymm, 400);
}

QString readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as "<yok>", so a missing file never compares equal to an
    // empty one.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<yok>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed open writes nothing and reports nothing.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace PeriodTestData
