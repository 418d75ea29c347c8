#include "common/VeskError.h"
#include "reports/ReportTestRows.h"
#include "reports/SummaryFixture.h"
#include "reports/output/LogicalRows.h"

#include <gtest/gtest.h>

namespace {

using Rows = QList<QStringList>;

struct OvertimeSite : SummaryFixture
{
    OvertimeSite()
    {
        addThreePersons();
        addDay(101, QStringLiteral("2026-03-02"), fields({{"Cikis", QStringLiteral("2026-03-02 19:00:00")}, {"Cal", 600}, {"Fazla1", 120}}));
        addDay(101, QStringLiteral("2026-03-07"), fields({{"Cal", 300}, {"Fazla2", 300}}));
        addDay(101, QStringLiteral("2026-03-08"), fields({{"Cal", 240}, {"Fazla4", 60}, {"Fazla5", 180}}));
        addDay(101, QStringLiteral("2026-03-09"), fields({{"Cal", 540}}));
        addDay(102, QStringLiteral("2026-03-03"), fields({{"Cal", 540}, {"Fazla1", 30}, {"Fazla3", 90}}));
        addDay(103, QStringLiteral("2026-03-03"), fields({{"Cal", 540}}));
        addTotals(101, fields({{"Fz1", 120}, {"Fz2", 300}, {"Fz4", 60}, {"Fz5", 180}}));
        addTotals(102, fields({{"Fz1", 30}, {"Fz3", 90}}));
        addTotals(103, fields({{"Norsa", 540}}));
    }
    GeneratedReport run(int kind, std::array<bool, 5> classes, bool filter = false)
    {
        ReportRequest request;
        request.kind = kind;
        request.overtime = classes;
        request.filter = filter;
        return SummaryFixture::run(request);
    }
};

constexpr std::array<bool, 5> kAll{true, true, true, true, true};

TEST(OvertimeDetail, NamesThePersonOnItsFirstRowAndCountsItOnce)
{
    OvertimeSite site;
    const GeneratedReport report = site.run(7, kAll);
    EXPECT_EQ(bandRows(*report.document, BandKind::ColumnHeader),
              (Rows{cells({u"Hafta içi  ,Haftasonu ,Resmi Tatil  ,Akdi Tatil  ,Dini  Bayram "}),
                    cells({u"Sicil", u"Ad Soyad", u"Departman", u"Giriş / Çıkış", u"Süre", u"Haftaiçi", u"H.sonu",
                         u"Resmi", u"Dini", u"Akdi"})}));
    EXPECT_EQ(bandRows(*report.document),
              (Rows{cells({u"S-101", u"Çağrı Işık", u"Üretim", u"02.03 08:00->02.03 19:00", u"10:00", u"02:00", u"", u"", u"", u""}),
                    cells({u"", u"", u"Üretim", u"07.03 08:00->07.03 17:00", u"05:00", u"", u"05:00", u"", u"", u""}),
                    cells({u"", u"", u"Üretim", u"08.03 08:00->08.03 17:00", u"04:00", u"", u"", u"", u"03:00", u"01:00"}),
                    cells({u"ŞĞ102", u"Gülşen Öztürk", u"Depo", u"03.03 08:00->03.03 17:00", u"09:00", u"00:30", u"",
                         u"01:30", u"", u""})}));
    EXPECT_EQ(bandRows(*report.document, BandKind::Summary),
              Rows{cells({u"Toplam Personel : ", u"2", u"Genel Toplam :", u"02:30", u"05:00", u"01:30", u"03:00", u"01:00"})});
}

TEST(OvertimeDetail, GroupTotalsStandUnderTheirClasses)
{
    OvertimeSite site;
    site.select(101, QStringLiteral("A Grubu"));
    site.select(102, QStringLiteral("B Grubu"));
    const GeneratedReport report = site.run(7, kAll, true);
    const Rows footers = bandRows(*report.document, BandKind::GroupFooter);
    // Class 5 (180) under "Dini", class 4 (60) under "Akdi".
    EXPECT_EQ(footers, (Rows{cells({u"Personel sayısı :", u"1", u"Toplam :", u"02:00", u"05:00", u"00:00", u"03:00", u"01:00"}),
                             cells({u"Personel sayısı :", u"1", u"Toplam :", u"00:30", u"00:00", u"01:30", u"00:00", u"00:00"})}));
    for (const LogicalRows::Row &r : LogicalRows::collect(*report.document)) {
        if (r.band != BandKind::GroupFooter || r.cells.size() < 8)
            continue;
        EXPECT_EQ(r.cells.at(6).column, QStringLiteral("Fazla5"));
        EXPECT_EQ(r.cells.at(7).column, QStringLiteral("Fazla4"));
    }
    EXPECT_EQ(bandRows(*report.document, BandKind::Summary).value(0).mid(0, 2),
              (QStringList{QStringLiteral("Toplam Personel : "), QStringLiteral("2")}));
}

TEST(OvertimeDetail, OnlyTheChosenClassSelectsRows)
{
    OvertimeSite site;
    const GeneratedReport report = site.run(7, {false, false, false, false, true});
    EXPECT_EQ(bandRows(*report.document, BandKind::ColumnHeader).value(0), QStringList{QStringLiteral("Dini  Bayram ")});
    EXPECT_EQ(bandRows(*report.document),
              Rows{cells({u"S-101", u"Çağrı Işık", u"Üretim", u"08.03 08:00->08.03 17:00", u"04:00", u"", u"", u"", u"03:00", u"01:00"})});
}

TEST(OvertimeReports, NoClassChosenIsRefused)
{
    OvertimeSite site;
    for (int kind : {7, 22}) {
        try {
            site.run(kind, {false, false, false, false, false});
            ADD_FAILURE() << "kind " << kind << " generated";
        } catch (const VeskError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("En az bir fazla mesai türü seçilmelidir."));
        }
    }
}

struct TotalsCase
{
    std::array<bool, 5> classes;
    QStringList heading;
    Rows detail;
    QStringList summary;
};

class OvertimeTotals : public testing::TestWithParam<TotalsCase>
{
};

TEST_P(OvertimeTotals, PrintsTheChosenClassesPackedFromTheLeft)
{
    const TotalsCase &c = GetParam();
    OvertimeSite site;
    const GeneratedReport report = site.run(22, c.classes);
    EXPECT_EQ(bandRows(*report.document, BandKind::ColumnHeader), Rows{c.heading});
    EXPECT_EQ(bandRows(*report.document), c.detail);
    EXPECT_EQ(bandRows(*report.document, BandKind::Summary), Rows{c.summary});

    // The class columns start where the first class column stands with every
    // class shown, 65 points apart.
    const GeneratedReport all = site.run(22, kAll);
    const auto headingCells = [](const ReportDocument &doc) {
        for (const LogicalRows::Row &r : LogicalRows::collect(doc))
            if (r.band == BandKind::ColumnHeader)
                return r.cells;
        return QList<LogicalRows::Cell>{};
    };
    const QList<LogicalRows::Cell> full = headingCells(*all.document);
    const QList<LogicalRows::Cell> cells = headingCells(*report.document);
    ASSERT_GE(cells.size(), 5);
    for (qsizetype i = 3; i < cells.size(); ++i)
        EXPECT_NEAR(cells.at(i).x, full.at(3).x + 65 * double(i - 3), 0.01) << cells.at(i).text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Classes, OvertimeTotals,
    testing::Values(
        // Only "Resmi Tatil": one class column and the total right after it.
        TotalsCase{{false, false, true, false, false},
                   cells({u"Sicil", u"Ad Soyad", u"Departman", u"Resmi", u"Toplam"}),
                   {cells({u"ŞĞ102", u"Gülşen Öztürk", u"Depo", u"01:30", u"01:30"})},
                   cells({u"Toplam Personel :", u"1", u"Genel Toplam :", u"01:30", u"01:30"})},
        TotalsCase{kAll,
                   cells({u"Sicil", u"Ad Soyad", u"Departman", u"Haftaiçi", u"H.sonu", u"Resmi", u"Akdi", u"Dini", u"Toplam"}),
                   {cells({u"S-101", u"Çağrı Işık", u"Üretim", u"02:00", u"05:00", u"--:--", u"01:00", u"03:00", u"11:00"}),
                    cells({u"ŞĞ102", u"Gülşen Öztürk", u"Depo", u"00:30", u"--:--", u"01:30", u"--:--", u"--:--", u"02:00"})},
                   cells({u"Toplam Personel :", u"2", u"Genel Toplam :", u"02:30", u"05:00", u"01:30", u"01:00", u"03:00",
                        u"13:00"})},
        // The total sums only the chosen classes.
        TotalsCase{{true, false, false, false, true},
                   cells({u"Sicil", u"Ad Soyad", u"Departman", u"Haftaiçi", u"Dini", u"Toplam"}),
                   {cells({u"S-101", u"Çağrı Işık", u"Üretim", u"02:00", u"03:00", u"05:00"}),
                    cells({u"ŞĞ102", u"Gülşen Öztürk", u"Depo", u"00:30", u"--:--", u"00:30"})},
                   cells({u"Toplam Personel :", u"2", u"Genel Toplam :", u"02:30", u"03:00", u"05:30"})}));

TEST(OvertimeTotalsFilter, GroupsWithFooters)
{
    OvertimeSite site;
    site.select(102, QStringLiteral("A Grubu"));
    site.select(101, QStringLiteral("A Grubu"));
    const GeneratedReport report = site.run(22, {false, false, true, false, false}, true);
    EXPECT_EQ(bandRows(*report.document), Rows{cells({u"ŞĞ102", u"Gülşen Öztürk", u"A Grubu", u"01:30", u"01:30"})});
    EXPECT_EQ(bandRows(*report.document, BandKind::GroupFooter),
              Rows{cells({u"Personel sayısı :", u"1", u"Toplam :", u"01:30", u"01:30"})});
}

} // namespace
