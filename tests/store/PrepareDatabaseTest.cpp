#include "common/Prompter.h"
#include "common/VeskError.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"
#include "store/TableCatalogue.h"
#include "store/TableSchemas.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {
// Every table's CREATE text and index list, to compare two states.
QString schemaDump(Database &db)
{
    QString dump;
    for (const QString &schema : {QStringLiteral("main"), QStringLiteral("kok")}) {
        QSqlQuery q = db.exec(QStringLiteral("SELECT type, name, sql FROM %1.sqlite_master ORDER BY type, name").arg(schema));
        while (q.next())
            dump += q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() + QLatin1Char('|')
                + q.value(2).toString() + QLatin1Char('\n');
    }
    return dump;
}
} // namespace

TEST(PrepareDatabase, CreatesEveryTableWithEveryFieldAndIndex)
{
    TempHome home;
    const ProgramSettings &s = home.settings();
    EXPECT_TRUE(QFileInfo::exists(home.path() + QStringLiteral("Veri/VelmoraVESK.db")));
    EXPECT_TRUE(QFileInfo::exists(home.path() + QStringLiteral("Veri/VelmoraVESKKok.db")));
    EXPECT_TRUE(QFileInfo(home.path() + QStringLiteral("NetDir")).isDir());

    Database &db = home.db();
    const QList<CatalogueEntry> entries = TableCatalogue::entries(s.tableNames);
    ASSERT_EQ(entries.size(), 21);
    for (const CatalogueEntry &e : entries) {
        ASSERT_TRUE(db.tableExists(e.schema.location, e.name)) << e.name.toStdString();
        QStringList expected;
        for (const FieldDef &f : e.schema.allFields())
            expected.append(f.name);
        EXPECT_EQ(db.fieldNames(e.schema.location, e.name), expected) << e.name.toStdString();
        for (const IndexDef &ix : e.schema.indexes)
            EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type='index' AND name=?")
                                    .arg(e.schema.location == Location::Root ? QStringLiteral("kok") : QStringLiteral("main")),
                                {Database::indexName(e.name, ix.name)})
                          .toInt(),
                      1)
                << e.name.toStdString() << " " << ix.name.toStdString();
    }
    // Root tables live in the workstation file only.
    EXPECT_TRUE(db.tableExists(Location::Root, QStringLiteral("cihaz")));
    EXPECT_FALSE(db.tableExists(Location::Data, QStringLiteral("cihaz")));
    EXPECT_TRUE(db.tableExists(Location::Root, QStringLiteral("ONL202403")));
    EXPECT_TRUE(db.tableExists(Location::Data, QStringLiteral("YMK2024")));
    EXPECT_TRUE(db.tableExists(Location::Data, QStringLiteral("Sonuc")));
    EXPECT_TRUE(db.tableExists(Location::Data, QStringLiteral("TopSonuc")));
}

TEST(PrepareDatabase, SecondRunChangesNothing)
{
    TempHome home;
    const QString before = schemaDump(home.db());
    ScriptedPrompter prompter;
    const PrepareReport report = PrepareDatabase(home.settings(), prompter);
    EXPECT_TRUE(report.lines.isEmpty());
    EXPECT_TRUE(prompter.records().isEmpty());
    EXPECT_EQ(schemaDump(home.db()), before);
}

TEST(PrepareDatabase, OldPersonsTableGainsNewFieldsAndKeepsRows)
{
    TempHome home(TempHome::Tables::None);
    QDir().mkpath(home.settings().folder.veriDir());
    {
        Database db(home.settings().dataFile(), home.settings().rootFile());
        db.exec(QStringLiteral("CREATE TABLE \"Personel\" (\"KAYITNO\" INTEGER PRIMARY KEY AUTOINCREMENT, \"NO\" FLOAT, "
                               "\"ISIM\" VARCHAR(20), \"SOYAD\" VARCHAR(20), \"KISAAD\" VARCHAR(20))"));
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"KISAAD\") VALUES "
                               "(7, 'Ayşe', 'Yılmaz', 'AYSE'), (9, 'Can', 'Er', NULL)"));
    }
    ScriptedPrompter prompter;
    const PrepareReport report = PrepareDatabase(home.settings(), prompter);
    EXPECT_TRUE(report.upgraded.contains(QStringLiteral("Personel")));
    EXPECT_FALSE(report.created.contains(QStringLiteral("Personel")));

    Database &db = home.db();
    const QStringList fields = db.fieldNames(Location::Data, QStringLiteral("Personel"));
    ASSERT_TRUE(fields.contains(QStringLiteral("SICILNO")));
    ASSERT_TRUE(fields.contains(QStringLiteral("FaceId")));
    // Old fields keep their place, new ones are appended in declaration order.
    EXPECT_EQ(fields.mid(0, 5), (QStringList{QStringLiteral("KAYITNO"), QStringLiteral("NO"), QStringLiteral("ISIM"),
                                             QStringLiteral("SOYAD"), QStringLiteral("KISAAD")}));
    EXPECT_EQ(fields.indexOf(QStringLiteral("Aylik")) + 1, fields.indexOf(QStringLiteral("SICILNO")));
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"KAYITNO\", \"NO\", \"ISIM\", \"SOYAD\", \"KISAAD\", \"SICILNO\", "
                                         "\"FaceId\" FROM \"Personel\" ORDER BY \"KAYITNO\""));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toDouble(), 7.0);
    EXPECT_EQ(q.value(2).toString(), QString::fromUtf8("Ayşe"));
    EXPECT_EQ(q.value(3).toString(), QString::fromUtf8("Yılmaz"));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("AYSE"));
    EXPECT_TRUE(q.value(5).isNull());
    EXPECT_TRUE(q.value(6).isNull());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toDouble(), 9.0);
    EXPECT_FALSE(q.next());
    // Its indexes were added too; the unique person number holds.
    EXPECT_THROW(db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\") VALUES (7)")), VeskError);
}

TEST(PrepareDatabase, ArchivePeriodUpgradesTheArchiveTablesOnly)
{
    TempHome home;
    Database &db = home.db();
    db.exec(QStringLiteral("CREATE TABLE \"200501Per\" (\"KAYITNO\" INTEGER, \"NO\" FLOAT, \"ISIM\" VARCHAR(20))"));
    db.exec(QStringLiteral("INSERT INTO \"200501Per\" VALUES (4, 12, 'Eski')"));
    ApplyPeriod(home.settings(), QDate(2005, 1, 1));
    ScriptedPrompter prompter;
    const PrepareReport report = PrepareDatabase(home.settings(), prompter);
    EXPECT_TRUE(report.upgraded.contains(QStringLiteral("200501Per")));
    for (const char *created : {"200501Mes", "200501Iz", "200501Kay", "200501Yer"})
        EXPECT_TRUE(report.created.contains(QString::fromLatin1(created))) << created;
    EXPECT_TRUE(db.fieldNames(Location::Data, QStringLiteral("200501Per")).contains(QStringLiteral("SICILNO")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"ISIM\" FROM \"200501Per\" WHERE \"KAYITNO\" = 4")).toString(),
              QStringLiteral("Eski"));
    // Archive copies keep given numbers: the key is a plain integer.
    EXPECT_EQ(TableCatalogue::schemaForName(QStringLiteral("200501Per"))->field(QStringLiteral("KAYITNO"))->type,
              FieldType::Integer);
}

TEST(PrepareDatabase, MissingDataFolderIsReportedClearly)
{
    TempHome home(TempHome::Tables::None);
    home.settings().veriTabani = home.path() + QStringLiteral("yok/");
    ScriptedPrompter prompter;
    try {
        PrepareDatabase(home.settings(), prompter);
        FAIL() << "expected an error";
    } catch (const VeskError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Veri klasörü bulunamadı"))) << e.what();
    }
}

TEST(PrepareDatabase, RecreatesDroppedTablesAndUpgradesOthersInOnePass)
{
    TempHome home;
    Database &db = home.db();
    db.exec(QStringLiteral("DROP TABLE \"Takvim\""));
    db.exec(QStringLiteral("DROP TABLE \"Kayitlar\""));
    db.exec(QStringLiteral("CREATE TABLE \"Kayitlar\" (\"KAYITNO\" FLOAT, \"GIRIS\" DATETIME)"));
    ScriptedPrompter prompter;
    const PrepareReport report = PrepareDatabase(home.settings(), prompter);
    EXPECT_EQ(report.created, QStringList{QStringLiteral("Takvim")});
    EXPECT_EQ(report.upgraded, QStringList{QStringLiteral("Kayitlar")});
    EXPECT_EQ(report.lines.last(), QStringLiteral("güncellendi: Kayitlar (+AKTAR)"));
    EXPECT_TRUE(prompter.records().isEmpty());
}

TEST(PrepareDatabase, EngineErrorTextForTheUpgradeBox)
{
    EXPECT_EQ(ReportEngineErrorText(QStringLiteral("no such table: x\nctx1\nctx2")),
              QStringLiteral("  ERROR no such table: x\n    ctx1\n    ctx2"));
    EXPECT_EQ(ReportEngineErrorText(QStringLiteral("a\n1\n2\n3\n4\n5")), QStringLiteral("  ERROR a\n    1\n    2\n    3\n    4"));
}
