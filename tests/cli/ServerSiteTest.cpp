#include "support/CliRunner.h"
#include "support/TestServer.h"

#include "settings/IniFile.h"
#include "store/Database.h"
#include "store/ServerAddress.h"
#include "store/ServerStore.h"
#include "store/TableSchemas.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every row of a result table as text, sorted, without the
// auto-increment number (each site numbers its own rows).
QStringList rowsOf(const QString &home, const QString &table, const TableSchema &schema)
{
    QStringList columns;
    for (const FieldDef &f : schema.allFields())
        if (f.type != FieldType::AutoInc)
            columns.append(quoteIdentifier(f.name));
    Database db(home + u"Veri/VelmoraVESK.db"_s, home + u"Veri/VelmoraVESKKok.db"_s);
    QSqlQuery q = db.exec(u"SELECT %1 FROM %2"_s.arg(columns.join(u", "_s), Database::qualified(Location::Data, table)));
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant v = q.value(i);
            values.append(v.isNull() ? u"∅"_s : v.toString());
        }
        rows.append(values.join(u"|"_s));
    }
    rows.sort();
    return rows;
}

class ServerSiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!TestServer::enabled())
            GTEST_SKIP() << "needs the test cluster: runs in test_cli_server";
        ASSERT_TRUE(local.isValid() && server.isValid());
        address = TestServer::createDatabase();
        IniFile ini;
        ini.setValue(ServerAddress::settingsSection(), ServerAddress::settingsKey(), address);
        ini.save(server.path() + u"/VelmoraVESK.ini"_s);
    }
    void TearDown() override
    {
        if (!address.isEmpty())
            TestServer::dropDatabase(address);
    }

    QTemporaryDir local;
    QTemporaryDir server;
    QString address;
};

} // namespace

TEST_F(ServerSiteTest, DemoAndComputeGiveTheSameResultRowsOnBothStores)
{
    for (const QString &home : QStringList{local.path() + u"/"_s, server.path() + u"/"_s}) {
        for (const QStringList &command :
             {QStringList{u"init"_s}, QStringList{u"demo"_s, u"--persons"_s, u"12"_s, u"--from"_s, u"2026-01-01"_s, u"--to"_s, u"2026-01-31"_s},
              QStringList{u"compute"_s, u"--from"_s, u"2026-01-01"_s, u"--to"_s, u"2026-01-31"_s}}) {
            const CliResult r = runCli(QStringList{command.first(), u"--home"_s, home} + command.mid(1));
            ASSERT_EQ(r.exitCode, 0) << command.first().toStdString() << " on " << home.toStdString() << ": "
                                     << r.err.toStdString();
        }
    }
    {
        Database db(server.path() + u"/Veri/VelmoraVESK.db"_s, server.path() + u"/Veri/VelmoraVESKKok.db"_s);
        ASSERT_TRUE(ServerStore::isServer(db));
    }
    EXPECT_FALSE(QFileInfo::exists(server.path() + u"/Veri/VelmoraVESK.db"_s)) << "the server site wrote local files";
    const QString l = local.path() + u"/"_s;
    const QString s = server.path() + u"/"_s;
    for (const auto &[table, schema] : {std::pair{u"Sonuc"_s, &TableSchemas::sonuc()},
                                        std::pair{u"TopSonuc"_s, &TableSchemas::topSonuc()}}) {
        const QStringList expected = rowsOf(l, table, *schema);
        const QStringList got = rowsOf(s, table, *schema);
        ASSERT_FALSE(expected.isEmpty()) << table.toStdString();
        ASSERT_EQ(got.size(), expected.size()) << table.toStdString();
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_EQ(got.at(i).toStdString(), expected.at(i).toStdString()) << table.toStdString() << " row " << i;
    }
}

TEST_F(ServerSiteTest, AnUnreachableServerIsReportedWithWhatToCheck)
{
    IniFile ini;
    ini.setValue(ServerAddress::settingsSection(), ServerAddress::settingsKey(), u"postgresql://vesk@127.0.0.1:1/vesk"_s);
    ini.save(server.path() + u"/VelmoraVESK.ini"_s);
    const CliResult r = runCli({u"init"_s, u"--home"_s, server.path() + u"/"_s});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains(u"Sunucuya bağlanılamadı: postgresql://vesk@127.0.0.1:1/vesk"_s)) << r.err.toStdString();
}

TEST_F(ServerSiteTest, PointingAHomeAtAServerChecksItFirstThenInitCreatesTheTables)
{
    const QString home = local.path() + u"/"_s;
    ASSERT_EQ(runCli({u"init"_s, u"--home"_s, home}).exitCode, 0);

    const CliResult refused = runCli({u"server"_s, u"--home"_s, home, u"--address"_s, u"postgresql://vesk@127.0.0.1:1/vesk"_s});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(u"yanıt veren bir sunucu yok"_s) && refused.err.contains(u"Ayarlar değişmedi."_s))
        << refused.err.toStdString();
    EXPECT_EQ(IniFile::load(home + u"VelmoraVESK.ini"_s).value(ServerAddress::settingsSection(), ServerAddress::settingsKey()),
              QString());

    const CliResult pointed = runCli({u"server"_s, u"--home"_s, home, u"--address"_s, address});
    ASSERT_EQ(pointed.exitCode, 0) << pointed.err.toStdString();
    const CliResult empty = runCli({u"server"_s, u"--home"_s, home, u"--check"_s});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_TRUE(empty.err.contains(u"bu programın tabloları yok"_s)) << empty.err.toStdString();

    ASSERT_EQ(runCli({u"init"_s, u"--home"_s, home}).exitCode, 0);
    const CliResult ready = runCli({u"server"_s, u"--home"_s, home, u"--check"_s});
    EXPECT_EQ(ready.exitCode, 0) << ready.err.toStdString();
    EXPECT_TRUE(ready.out.contains(u"Bağlantı başarılı: "_s + address)) << ready.out.toStdString();

    // Back to the local files.
    ASSERT_EQ(runCli({u"server"_s, u"--home"_s, home, u"--address"_s, u""_s}).exitCode, 0);
    EXPECT_EQ(runCli({u"server"_s, u"--home"_s, home, u"--check"_s}).exitCode, 3);
}
