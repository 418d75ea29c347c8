#include "definitions/CodeTableSearch.h"
#include "support/DefinitionsTestData.h"
#include "definitions/PersonColumns.h"
#include "definitions/PersonSearch.h"
#include "definitions/SelectionTable.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace DefinitionsTestData;

namespace {
QStringList names(const QList<QVariantList> &rows)
{
    QStringList list;
    for (const QVariantList &r : rows)
        list.append(r.value(1).toString());
    return list;
}

QStringList surnames(const QList<QSqlRecord> &rows)
{
    QStringList list;
    for (const QSqlRecord &r : rows)
        list.append(r.value(QStringLiteral("SOYAD")).toString());
    return list;
}
} // namespace

TEST(CodeTableSearch, FindsByNumberOrNameInAnyCaseOrderedByName)
{
    TempHome home;
    addSite(home);
    CodeTableSearch shifts(home.db(), home.settings().tableNames, CodeTableSearch::Kind::Shift);
    EXPECT_EQ(names(shifts.run(QString())),
              (QStringList{QStringLiteral("Ali'nin %50 vardiyası"), QStringLiteral("GECE"), QStringLiteral("GÜNDÜZ")}));
    EXPECT_EQ(names(shifts.run(QStringLiteral("gündüz"))), QStringList{QStringLiteral("GÜNDÜZ")});
    EXPECT_EQ(names(shifts.run(QStringLiteral("2"))), QStringList{QStringLiteral("GECE")});
    EXPECT_EQ(shifts.run(QStringLiteral("gündüz")).value(0).value(2).toString(), QStringLiteral("08:00"));
    CodeTableSearch departments(home.db(), home.settings().tableNames, CodeTableSearch::Kind::Department);
    EXPECT_EQ(names(departments.run(QStringLiteral("idari"))), QStringList{QStringLiteral("İDARİ")});
}

TEST(CodeTableSearch, QuoteAndPercentAreSearchedLiterally)
{
    TempHome home;
    addSite(home);
    CodeTableSearch shifts(home.db(), home.settings().tableNames, CodeTableSearch::Kind::Shift);
    EXPECT_EQ(shifts.run(QStringLiteral("'")).size(), 1);
    EXPECT_EQ(shifts.run(QStringLiteral("%")).size(), 1);
    EXPECT_EQ(shifts.run(QStringLiteral("%5")).size(), 1);
    EXPECT_TRUE(shifts.run(QStringLiteral("x%")).isEmpty());
}

TEST(PersonSearch, LowerCaseQuoteAndPercentFindPersons)
{
    TempHome home;
    addSite(home);
    PersonSearch search(home.db(), home.settings().tableNames);
    search.setColumn(QStringLiteral("ADISOYADI"));
    EXPECT_EQ(surnames(search.run(QStringLiteral("ayşe"))), QStringList{QStringLiteral("KAYA")});
    // Turkish casing: "ı" is the small "I", "i" the small "İ".
    EXPECT_EQ(surnames(search.run(QStringLiteral("ışık"))), QStringList{QStringLiteral("%YÜZDE")});
    EXPECT_EQ(surnames(search.run(QStringLiteral("ali"))), QStringList{QStringLiteral("VELİ")});
    EXPECT_EQ(surnames(search.run(QStringLiteral("o'n"))), QStringList{QStringLiteral("O'NEIL")});
    EXPECT_EQ(surnames(search.run(QStringLiteral("%y"))), QStringList{QStringLiteral("%YÜZDE")});
    search.setColumn(QStringLiteral("DepartmanStr"));
    search.setThenBy(QStringLiteral("SICILNO"));
    EXPECT_EQ(surnames(search.run(QStringLiteral("üret"))),
              (QStringList{QStringLiteral("VELİ"), QStringLiteral("O'NEIL")}));
}

TEST(PersonSearch, ReportScopeListsOnlyPersonsWithTotals)
{
    TempHome home;
    addSite(home);
    home.db().exec(QStringLiteral("INSERT INTO %1 (\"Sicil\") VALUES (102)")
                       .arg(Database::qualified(Location::Data, home.settings().tableNames.totalResults())));
    PersonSearch search(home.db(), home.settings().tableNames, PersonSearch::Scope::WithResults);
    EXPECT_EQ(surnames(search.run(QString())), QStringList{QStringLiteral("KAYA")});
}

TEST(PersonColumns, StoredSearchIndexOutsideTheListFallsBack)
{
    const QStringList labels = PersonColumns::sortedLabels();
    EXPECT_EQ(labels.size(), PersonColumns::all().size());
    EXPECT_EQ(labels.first(), QStringLiteral("Adı"));
    for (int stored : {-1, 31, 1000})
        EXPECT_EQ(PersonColumns::validSearchIndex(stored), PersonColumns::DefaultSearchIndex) << stored;
    EXPECT_EQ(PersonColumns::validSearchIndex(5), 5);
}

TEST(SelectionTable, AppliesInOneGoSkipsDuplicatesAndRestartsNumbering)
{
    TempHome home;
    SelectionTable table(home.db(), SelectionTable::Report);
    SelectionTable::Row ali{0, 1, 101, QStringLiteral("ALİ"), QStringLiteral("VELİ"), QStringLiteral("S101"),
                            QStringLiteral("ÜRETİM"), QStringLiteral("Departman")};
    SelectionTable::Row ayse{0, 2, 102, QStringLiteral("AYŞE"), QStringLiteral("KAYA"), QStringLiteral("S102"), {}, {}};
    table.apply({}, {ali, ayse, ali});
    QList<SelectionTable::Row> rows = table.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].secilen, QStringLiteral("ÜRETİM"));
    EXPECT_EQ(rows[0].secilenSaha, QStringLiteral("Departman"));
    table.apply({rows[0].otosira, rows[1].otosira}, {ayse});
    rows = table.rows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].otosira, 1);
    table.clear();
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(count(home, QStringLiteral("\"kok\".\"PerSec\"")), 0);
}
