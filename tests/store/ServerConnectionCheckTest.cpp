#include "support/TempHome.h"
#include "support/TestServer.h"

#include "settings/IniFile.h"
#include "store/ServerAddress.h"
#include "store/ServerConnectionCheck.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using Outcome = ServerConnectionCheck::Outcome;

TEST(ServerConnectionCheckTest, AnAddressWithoutAServerOrWithAPasswordIsNamed)
{
    const PeriodTableNames names = PeriodTableNames::current(QDate(2024, 3, 15));
    ServerConnectionCheck c = ServerConnectionCheck::run(u"postgresql://vesk@127.0.0.1:1/vesk"_s, names);
    EXPECT_EQ(c.outcome, Outcome::Unreachable) << c.message.toStdString();
    EXPECT_TRUE(c.message.startsWith(u"127.0.0.1:1 adresinde yanıt veren bir sunucu yok."_s)) << c.message.toStdString();
    c = ServerConnectionCheck::run(u"postgresql://vesk:gizli@127.0.0.1/vesk"_s, names);
    EXPECT_EQ(c.outcome, Outcome::BadAddress);
    EXPECT_TRUE(c.message.contains(u"parola adrese yazılmaz"_s)) << c.message.toStdString();
}

TEST(ServerConnectionCheckTest, MissingDatabaseMissingAndOlderTablesAndAReadySite)
{
    if (!TestServer::enabled())
        GTEST_SKIP() << "needs the test cluster: runs in test_store_server";
    TempHome home(TempHome::Tables::None);
    const QString address =
        IniFile::load(home.settings().folder.mainSettingsFile()).value(ServerAddress::settingsSection(), ServerAddress::settingsKey());
    const PeriodTableNames &names = home.settings().tableNames;

    QUrl missing(address);
    missing.setPath(u"/yok_boyle_bir_veritabani"_s);
    ServerConnectionCheck c = ServerConnectionCheck::run(missing.toString(), names);
    EXPECT_EQ(c.outcome, Outcome::NoDatabase) << c.message.toStdString();
    EXPECT_TRUE(c.message.contains(u"yok_boyle_bir_veritabani"_s));

    c = ServerConnectionCheck::run(address, names);
    EXPECT_EQ(c.outcome, Outcome::NoTables) << c.message.toStdString();

    home.prepare();
    c = ServerConnectionCheck::run(address, names);
    EXPECT_EQ(c.outcome, Outcome::Ready) << c.message.toStdString();

    home.db().exec(u"ALTER TABLE %1 DROP COLUMN \"AKTAR\""_s.arg(Database::qualified(Location::Data, names.movements())));
    c = ServerConnectionCheck::run(address, names);
    EXPECT_EQ(c.outcome, Outcome::OlderTables) << c.message.toStdString();
    EXPECT_TRUE(c.message.contains(names.movements() + u" (+AKTAR)"_s)) << c.message.toStdString();
}
