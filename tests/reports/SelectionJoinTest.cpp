#include "reports/SelectionJoin.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// (SICILNO, SECILEN, SECILENSAHA) of the totals data set, in its order.
QList<QStringList> selectionRows(TempHome &home, bool filter)
{
    const PeriodTableNames &names = home.settings().tableNames;
    const SelectionJoin join = SelectionJoin::build(names, filter, QStringLiteral("s.\"Sicil\""));
    QSqlQuery q = home.db().exec(QStringLiteral("SELECT sp.\"SICILNO\", %1 FROM %2 s %3 ORDER BY %4s.\"Sicil\"")
                                     .arg(join.columns, Database::qualified(Location::Data, names.totalResults()),
                                          join.joins, join.orderPrefix));
    QList<QStringList> rows;
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
    return rows;
}

TEST(SelectionJoin, DepartmentWithoutFilterSelectionOrderWithIt)
{
    TempHome home;
    Database &db = home.db();
    db.exec(QStringLiteral("INSERT INTO \"Departman\" (\"No\", \"Ad\") VALUES (1, 'Üretim')"));
    const struct
    {
        int no, department;
        const char *sicil;
    } persons[] = {{101, 1, "A1"}, {102, 0, "A2"}, {103, 1, "A3"}};
    for (const auto &p : persons) {
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"SICILNO\", \"DEPARTMAN\") VALUES (?, ?, ?)"),
                {p.no, QString::fromLatin1(p.sicil), p.department});
        db.exec(QStringLiteral("INSERT INTO \"TopSonuc\" (\"Sicil\") VALUES (?)"), {p.no});
    }

    // A person without a department still prints, with an empty value.
    EXPECT_EQ(selectionRows(home, false),
              (QList<QStringList>{{u"A1"_s, u"Üretim"_s, u"Departman"_s},
                                  {u"A2"_s, QString(), u"Departman"_s},
                                  {u"A3"_s, u"Üretim"_s, u"Departman"_s}}));

    const QString table = Database::qualified(Location::Root, QStringLiteral("PerSecRp"));
    db.exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"NO\", \"Secilen\", \"SecilenSaha\") VALUES (3, 103, 'Gece', 'Vardiya')").arg(table));
    db.exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"NO\", \"Secilen\", \"SecilenSaha\") VALUES (1, 101, 'Gündüz', 'Vardiya')").arg(table));
    // Only the selected, in the order they were selected.
    EXPECT_EQ(selectionRows(home, true), (QList<QStringList>{{u"A3"_s, u"Gece"_s, u"Vardiya"_s},
                                                             {u"A1"_s, u"Gündüz"_s, u"Vardiya"_s}}));
}

} // namespace
