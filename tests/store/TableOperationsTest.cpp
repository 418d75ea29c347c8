#include "common/VeskError.h"
#include "store/Database.h"
#include "store/TableSchemas.h"
#include "support/TempHome.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {
int count(Database &db, const QString &table, Location location = Location::Data)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(Database::qualified(location, table))).toInt();
}
} // namespace

TEST(TableOperations, CopyAppendsKeepingAutoIncrementValues)
{
    TempHome home;
    Database &db = home.db();
    db.exec(QStringLiteral("INSERT INTO \"Sonuc\" (\"KayitNo\", \"Sicil\", \"AdSoyad\") VALUES (5, 1, 'A'), (9, 2, 'B')"));
    db.createTable(Location::Data, QStringLiteral("Sc202403"), TableSchemas::sonuc().withoutAutoIncrement());
    EXPECT_EQ(db.copyRows(Location::Data, QStringLiteral("Sonuc"), Location::Data, QStringLiteral("Sc202403")), 2);
    QSqlQuery kept = db.exec(QStringLiteral("SELECT \"KayitNo\" FROM \"Sc202403\" ORDER BY 1"));
    QStringList numbers;
    while (kept.next())
        numbers.append(kept.value(0).toString());
    EXPECT_EQ(numbers.join(QLatin1Char(',')), QStringLiteral("5,9"));
    // Appending again breaks the key.
    EXPECT_THROW(db.copyRows(Location::Data, QStringLiteral("Sonuc"), Location::Data, QStringLiteral("Sc202403")),
                 VeskError);
}

TEST(TableOperations, MergeReplacesByKeyAppendsOthersSkipsUniqueViolations)
{
    TempHome home;
    Database &db = home.db();
    db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"KAYITNO\", \"NO\", \"ISIM\") VALUES (1, 10, 'Eski'), (2, 20, 'Kalan')"));
    db.createTable(Location::Data, QStringLiteral("200403Per"), TableSchemas::personel().withoutAutoIncrement());
    db.exec(QStringLiteral("INSERT INTO \"200403Per\" (\"KAYITNO\", \"NO\", \"ISIM\") VALUES "
                           "(1, 10, 'Yeni'), (3, 30, 'Eklenen'), (4, 20, 'Çakışan')"));
    db.mergeRows(Location::Data, QStringLiteral("200403Per"), Location::Data, QStringLiteral("Personel"),
                 TableSchemas::personel().primaryKey);
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"KAYITNO\", \"ISIM\" FROM \"Personel\" ORDER BY \"KAYITNO\""));
    QStringList rows;
    while (q.next())
        rows.append(q.value(0).toString() + QLatin1Char('=') + q.value(1).toString());
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1=Yeni"), QStringLiteral("2=Kalan"), QStringLiteral("3=Eklenen")}));
}

TEST(TableOperations, EmptyRestartsNumberingDeleteAndList)
{
    TempHome home;
    Database &db = home.db();
    db.exec(QStringLiteral("INSERT INTO kok.\"PerSec\" (\"KAYITNO\", \"NO\") VALUES (1, 1), (2, 2)"));
    db.emptyTable(Location::Root, QStringLiteral("PerSec"));
    EXPECT_EQ(count(db, QStringLiteral("PerSec"), Location::Root), 0);
    db.exec(QStringLiteral("INSERT INTO kok.\"PerSec\" (\"KAYITNO\", \"NO\") VALUES (7, 7)"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"OTOSIRA\" FROM kok.\"PerSec\"")).toInt(), 1);

    for (const char *name : {"200501Per", "200502Per", "2005Per"})
        db.createTable(Location::Data, QString::fromLatin1(name), TableSchemas::personel().withoutAutoIncrement());
    EXPECT_EQ(db.listTables(Location::Data, QStringLiteral("??????Per.db")),
              (QStringList{QStringLiteral("200501Per"), QStringLiteral("200502Per")}));
    EXPECT_EQ(db.listTables(Location::Data, QStringLiteral("??????per")).size(), 2);
    db.deleteTable(Location::Data, QStringLiteral("200502Per"));
    EXPECT_FALSE(db.tableExists(Location::Data, QStringLiteral("200502PER")));
    EXPECT_TRUE(db.tableExists(Location::Data, QStringLiteral("200501PER")));
}

TEST(TableOperations, NestedTransactionsRollBackTheInnerPartOnly)
{
    TempHome home;
    Database &db = home.db();
    {
        Transaction outer(db);
        db.exec(QStringLiteral("INSERT INTO \"Departman\" VALUES (1, 'Üretim')"));
        {
            Transaction inner(db);
            db.exec(QStringLiteral("INSERT INTO \"Departman\" VALUES (2, 'Depo')"));
        } // not committed
        outer.commit();
    }
    EXPECT_EQ(count(db, QStringLiteral("Departman")), 1);
    EXPECT_THROW(db.exec(QStringLiteral("INSERT INTO \"Departman\" VALUES (1, 'Tekrar')")), VeskError);
}
