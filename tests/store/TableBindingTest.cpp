#include "store/TableBinding.h"
#include "support/TempHome.h"

#include <QObject>
#include <QSqlRecord>
#include <QSqlTableModel>

#include <gtest/gtest.h>

TEST(TableBinding, TaggedTablesFollowTheArchivePeriod)
{
    TempHome home;
    Database &db = home.db();
    db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\") VALUES (1, 'Güncel')"));
    ApplyPeriod(home.settings(), QDate(2005, 1, 1));
    home.prepare();
    db.exec(QStringLiteral("INSERT INTO \"200501Per\" (\"KAYITNO\", \"NO\", \"ISIM\") VALUES (1, 1, 'Arşiv')"));

    QObject window;
    auto *persons = new QSqlTableModel(&window, db.connection());
    persons->setProperty(TableRoleTagProperty, int(TableRoleTag::Persons));
    auto *fixed = new QSqlTableModel(&window, db.connection());
    fixed->setTable(QStringLiteral("Departman"));
    fixed->setProperty(TableRoleTagProperty, int(TableRoleTag::Fixed));

    ApplyTableNames(&window, home.settings().tableNames);
    EXPECT_EQ(persons->tableName(), QStringLiteral("200501Per"));
    EXPECT_EQ(fixed->tableName(), QStringLiteral("Departman"));
    ASSERT_TRUE(persons->select());
    ASSERT_EQ(persons->rowCount(), 1);
    EXPECT_EQ(persons->record(0).value(QStringLiteral("ISIM")).toString(), QString::fromUtf8("Arşiv"));

    ApplyPeriod(home.settings(), QDate());
    ApplyTableNames(&window, home.settings().tableNames);
    ASSERT_TRUE(persons->select());
    EXPECT_EQ(persons->record(0).value(QStringLiteral("ISIM")).toString(), QString::fromUtf8("Güncel"));

    CloseDataSets(&window);
    EXPECT_EQ(persons->rowCount(), 0);
}
