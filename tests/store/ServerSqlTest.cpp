#include "common/VeskError.h"
#include "store/ServerAddress.h"
#include "store/ServerSql.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ServerSqlTest, TranslatesWhatOnlySqliteReadsAndLeavesStringsAlone)
{
    const struct
    {
        QString sqlite;
        QString server;
    } cases[] = {
        {u"SELECT \"KAYITNO\", \"GirTol-\" FROM main.\"Personel\" WHERE \"ISIM\" = 'Ali \"X\"'"_s,
         u"SELECT \"kayitno\", \"girtol-\" FROM main.\"personel\" WHERE \"isim\" = 'Ali \"X\"'"_s},
        {u"INSERT OR IGNORE INTO kok.\"cihaz\" (a) SELECT a FROM b;"_s,
         u"INSERT INTO kok.\"cihaz\" (a) SELECT a FROM b ON CONFLICT DO NOTHING"_s},
        {u"SELECT name FROM t WHERE name NOT LIKE 'sqlite!_%' ESCAPE '!'"_s,
         u"SELECT name FROM t WHERE name NOT ILIKE 'sqlite!_%' ESCAPE '!'"_s},
        {u"SELECT IFNULL(a, 0), instr(b, 'x'), last_insert_rowid(), CAST(c AS REAL) FROM t WHERE a == 1"_s,
         u"SELECT COALESCE(a, 0), strpos(b, 'x'), lastval(), CAST(c AS DOUBLE PRECISION) FROM t WHERE a = 1"_s},
        {u"BEGIN IMMEDIATE"_s, u"BEGIN"_s},
        {u"CREATE TABLE x AS SELECT * FROM y WHERE 0"_s, u"CREATE TABLE x AS SELECT * FROM y WHERE false"_s},
        {u"SELECT * FROM y WHERE 1 = 1 AND z = 0"_s, u"SELECT * FROM y WHERE 1 = 1 AND z = 0"_s},
        {u"SELECT a FROM t WHERE KAYITNO = ? COLLATE NOCASE AND TARIH >= ? COLLATE NOCASE ORDER BY TARIH COLLATE NOCASE"_s,
         u"SELECT a FROM t WHERE KAYITNO = ? AND TARIH >= ? ORDER BY TARIH COLLATE NOCASE"_s},
        {u"SELECT [HHT], 'it''s LIKE this', 1e5 FROM x"_s, u"SELECT \"hht\", 'it''s LIKE this', 1e5 FROM x"_s},
        {u"CREATE INDEX IF NOT EXISTS \"Personel.ISIM\" ON main.\"Personel\" (\"ISIM\" COLLATE NOCASE)"_s,
         u"CREATE INDEX IF NOT EXISTS \"personel.isim\" ON main.\"personel\" (\"isim\" COLLATE NOCASE)"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ServerSql::translate(c.sqlite).toStdString(), c.server.toStdString());
}

TEST(ServerSqlTest, RefusesWhatHasNoServerForm)
{
    EXPECT_THROW(ServerSql::translate(u"INSERT OR REPLACE INTO t VALUES (1)"_s), VeskError);
}

TEST(ServerAddressTest, ReadsTheAddressAndRefusesAPasswordInIt)
{
    const ServerAddress a = ServerAddress::parse(u" postgresql://vesk@dbhost:6543/site "_s);
    EXPECT_EQ(a.user, u"vesk"_s);
    EXPECT_EQ(a.host, u"dbhost"_s);
    EXPECT_EQ(a.port, 6543);
    EXPECT_EQ(a.database, u"site"_s);
    EXPECT_EQ(ServerAddress::parse(u"postgresql://dbhost/site"_s).port, 5432);
    EXPECT_TRUE(ServerAddress::parse(u""_s).isEmpty());
    for (const QString &bad : {u"postgresql://vesk:secret@dbhost/site"_s, u"mysql://dbhost/site"_s,
                               u"postgresql://dbhost/"_s})
        EXPECT_THROW(ServerAddress::parse(bad), VeskError) << bad.toStdString();
}
