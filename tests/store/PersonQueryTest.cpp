#include "store/Database.h"
#include "store/PersonQuery.h"
#include "support/TempHome.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {
void addPerson(Database &db, int no, const QString &name, const QString &surname, int department, int shift)
{
    db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"DEPARTMAN\", \"MESAI1\") "
                           "VALUES (?, ?, ?, ?, ?)"),
            {no, name, surname, department, shift});
}

QStringList names(Database &db, const PersonQuery &query)
{
    QSqlQuery q = db.exec(query.sql(), query.bindings());
    QStringList out;
    while (q.next())
        out.append(q.value(QStringLiteral("ADISOYADI")).toString());
    return out;
}

class PersonQueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Database &db = home.db();
        db.exec(QStringLiteral("INSERT INTO \"Departman\" VALUES (1, 'Üretim'), (2, 'İdari İşler')"));
        db.exec(QStringLiteral("INSERT INTO \"Mesai\" (\"No\", \"Ad\") VALUES (1, 'Gündüz')"));
        addPerson(db, 1, QStringLiteral("Ali"), QStringLiteral("O'Brien"), 1, 1);
        addPerson(db, 2, QString::fromUtf8("İsmail"), QStringLiteral("Yüzde%Bir"), 2, 0);
        addPerson(db, 3, QStringLiteral("Ali"), QStringLiteral("Kaya"), 9, 1); // no such department
        addPerson(db, 4, QString::fromUtf8("ılgın"), QStringLiteral("Tek"), 0, 0);
    }
    TempHome home;
};
} // namespace

TEST_F(PersonQueryTest, ListsEveryPersonWithDerivedNames)
{
    PersonQuery query(home.settings().tableNames);
    QSqlQuery q = home.db().exec(query.sql());
    int rows = 0;
    while (q.next()) {
        ++rows;
        if (q.value(QStringLiteral("NO")).toInt() == 1) {
            EXPECT_EQ(q.value(QStringLiteral("DepartmanStr")).toString(), QString::fromUtf8("Üretim"));
            EXPECT_EQ(q.value(QStringLiteral("Mesai1Str")).toString(), QString::fromUtf8("Gündüz"));
            EXPECT_EQ(q.value(QStringLiteral("ADISOYADI")).toString(), QStringLiteral("Ali O'Brien"));
        }
        if (q.value(QStringLiteral("NO")).toInt() == 3) {
            EXPECT_TRUE(q.value(QStringLiteral("DepartmanStr")).isNull());
        }
    }
    EXPECT_EQ(rows, 4);
}

TEST_F(PersonQueryTest, TypedTextIsABoundValue)
{
    const struct { const char *column; const char *text; QStringList expected; } cases[] = {
        {"SOYAD", "o'b", {QStringLiteral("Ali O'Brien")}},
        {"SOYAD", "%", {QString::fromUtf8("İsmail Yüzde%Bir")}},
        {"SOYAD", "_", {}},
        {"ADISOYADI", "ali", {QStringLiteral("Ali Kaya"), QStringLiteral("Ali O'Brien")}},
        {"ADISOYADI", "ismail", {QString::fromUtf8("İsmail Yüzde%Bir")}},
        {"ISIM", "ILGIN", {QString::fromUtf8("ılgın Tek")}},
        {"DepartmanStr", "idari", {QString::fromUtf8("İsmail Yüzde%Bir")}},
        {"NO", "4", {QString::fromUtf8("ılgın Tek")}},
        {"SOYAD", "x'; DROP TABLE \"Personel\"; --", {}},
    };
    for (const auto &c : cases) {
        PersonQuery query(home.settings().tableNames);
        ASSERT_TRUE(query.setSearchColumn(QString::fromLatin1(c.column)));
        query.setSearchText(QString::fromUtf8(c.text));
        EXPECT_EQ(names(home.db(), query), c.expected) << c.column << " " << c.text;
    }
    EXPECT_TRUE(home.db().tableExists(Location::Data, QStringLiteral("Personel")));
    PersonQuery query(home.settings().tableNames);
    EXPECT_FALSE(query.setSearchColumn(QStringLiteral("NO\" FROM x --")));
}

TEST_F(PersonQueryTest, ResultsFormListsPersonsWithTotalsOnly)
{
    home.db().exec(QStringLiteral("INSERT INTO \"TopSonuc\" (\"Sicil\", \"AdSoyad\") VALUES (3, 'Ali Kaya')"));
    PersonQuery query(home.settings().tableNames, PersonQuery::Form::WithResults);
    QSqlQuery q = home.db().exec(query.sql());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(QStringLiteral("sicil")).toInt(), 3);
    EXPECT_EQ(q.value(QStringLiteral("ADISOYADI")).toString(), QStringLiteral("Ali Kaya"));
    EXPECT_FALSE(q.next());
}
