#include "reports/ReportTestRows.h"
#include "reports/SummaryFixture.h"
#include "reports/engine/ReportDocument.h"

#include <gtest/gtest.h>

namespace {

using Rows = QList<QStringList>;

// Three persons, eleven per-day rows; the comment of each row says which
// kinds it counts for.
struct DayListSite : SummaryFixture
{
    DayListSite()
    {
        addThreePersons();
        addLeaveType(1, QStringLiteral("Yıllık İzin"));
        addLeaveType(3, QStringLiteral("Mazeret"));
        const auto day = [this](int no, const char *date, const QVariantMap &values) {
            addDay(no, QString::fromLatin1(date), values);
        };
        day(101, "2026-03-03", fields({{"GecKal", 20}}));                                               // 5
        day(101, "2026-03-04", fields({{"GecKal", 25}}));                                               // 5
        day(101, "2026-03-10", fields({{"GecKal", 15}, {"GirisIzin", 30}, {"GirisIzinTip", 1}}));     // 12 (late but on leave)
        day(101, "2026-03-17", fields({{"GunTip", 5}, {"GunTip2", 512}, {"GecKal", 30}, {"Eksik", 10},
                                {"GirisIzin", 30}, {"GirisIzinTip", 3}}));                       // 5, 12
        day(101, "2026-03-18", fields({{"GunTip", 4}, {"GunTip2", 128}, {"GecKal", 40}, {"GUNTIP3", 1}})); // 11, 23
        day(101, "2026-03-21", fields({{"GunTip", 52}, {"GunTip2", 16}, {"Fazla3", 90}}));              // 8 class 3, 10
        day(102, "2026-03-05", fields({{"GunTip", 51}, {"GecKal", 600}, {"ErGit", 45}}));               // 5, 6
        day(102, "2026-03-06", fields({{"GunTip", 4}, {"GunTip2", 128}}));                              // 11
        day(102, "2026-03-07", fields({{"GunTip", 4}, {"GunTip2", 128}}));                              // 11
        day(102, "2026-03-08", fields({{"GunTip2", 64}, {"Fazla1", 30}, {"Fazla2", 120}}));             // 8 class 1, 9, 23
        day(103, "2026-03-09", fields({{"GunTip2", 32}, {"ErGit", 20}, {"CikisIzin", 20}}));            // 23 (early, on leave)
    }
};

struct Case
{
    int kind;
    int overtimeClass;
    QList<int> leaves;
    QStringList heading; // caption line (if any) and the column headings
    Rows detail;
    QStringList summary;
};

class DayListReport : public testing::TestWithParam<Case>
{
};

TEST_P(DayListReport, ListsTheMatchingDaysOfEachPerson)
{
    const Case &c = GetParam();
    DayListSite site;
    ReportRequest request;
    request.kind = c.kind;
    request.overtimeClass = c.overtimeClass;
    request.leaveTypes = c.leaves;
    const GeneratedReport report = site.run(request);
    Rows heading = bandRows(*report.document, BandKind::ColumnHeader);
    QStringList flat;
    for (const QStringList &line : heading)
        flat << line;
    EXPECT_EQ(flat, c.heading);
    EXPECT_EQ(bandRows(*report.document), c.detail);
    EXPECT_TRUE(bandRows(*report.document, BandKind::GroupFooter).isEmpty()); // no filter, no groups
    EXPECT_EQ(bandRows(*report.document, BandKind::Summary), Rows{c.summary});
}

const QStringList kTimeHeading = cells({u"Sicil", u"Ad Soyad", u"Departman", u"Tarihler", u"Gün", u"Süre"});
const QStringList kDayHeading = cells({u"Sicil", u"Ad Soyad", u"Departman", u"Tarihler", u"Gün"});

INSTANTIATE_TEST_SUITE_P(
    Variants, DayListReport,
    testing::Values(
        // Late on the 3rd, 4th and 17th: 20 + 25 + 30 = 75 minutes; the 10th
        // is covered by leave, the 18th is an absent day.
        Case{5, 1, {}, kTimeHeading,
             {cells({u"S-101", u"Çağrı Işık", u"Üretim", u"03,04,17", u"3", u"01:15"}),
              cells({u"ŞĞ102", u"Gülşen Öztürk", u"Depo", u"05", u"1", u"10:00"})},
             cells({u"Genel Toplam: ", u"2", u"Toplam:", u"4", u"11:15"})},
        // The 9th's early leaving is covered by leave.
        Case{6, 1, {}, kTimeHeading,
             {cells({u"ŞĞ102", u"Gülşen Öztürk", u"Depo", u"05", u"1", u"00:45"})},
             cells({u"Genel Toplam: ", u"1", u"Toplam:", u"1", u"00:45"})},
        Case{8, 3, {}, QStringList{QStringLiteral("Resmi Tatil")} + kTimeHeading,
             {cells({u"S-101", u"Çağrı Işık", u"Üretim", u"21", u"1", u"01:30"})},
             cells({u"Genel Toplam: ", u"1", u"Toplam:", u"1", u"01:30"})},
        Case{8, 1, {}, QStringList{QStringLiteral("Hafta içi  ")} + kTimeHeading,
             {cells({u"ŞĞ102", u"Gülşen Öztürk", u"Depo", u"08", u"1", u"00:30"})},
             cells({u"Genel Toplam: ", u"1", u"Toplam:", u"1", u"00:30"})},
        // Nothing in class 4: heads and a zero summary.
        Case{8, 4, {}, QStringList{QStringLiteral("Akdi Tatil")} + kTimeHeading, {},
             cells({u"Genel Toplam: ", u"0", u"Toplam:", u"0", u"00:00"})},
        // Every class summed: 30 + 120.
        Case{9, 1, {}, kTimeHeading,
             {cells({u"ŞĞ102", u"Gülşen Öztürk", u"Depo", u"08", u"1", u"02:30"})},
             cells({u"Genel Toplam: ", u"1", u"Toplam:", u"1", u"02:30"})},
        Case{10, 1, {}, kTimeHeading,
             {cells({u"S-101", u"Çağrı Işık", u"Üretim", u"21", u"1", u"01:30"})},
             cells({u"Genel Toplam: ", u"1", u"Toplam:", u"1", u"01:30"})},
        // Day counts in the last column, no separate "Gün" column.
        Case{11, 1, {}, kDayHeading,
             {cells({u"S-101", u"Çağrı Işık", u"Üretim", u"18", u"1"}),
              cells({u"ŞĞ102", u"Gülşen Öztürk", u"Depo", u"06,07", u"2"})},
             cells({u"Genel Toplam: ", u"2", u"Toplam Gün", u"3"})},
        // Leave minutes of the chosen types: 30 + 30.
        Case{12, 1, {1, 3}, QStringList{QStringLiteral("İzinler: Yıllık İzin, Mazeret")} + kTimeHeading,
             {cells({u"S-101", u"Çağrı Işık", u"Üretim", u"10,17", u"2", u"01:00"})},
             cells({u"Genel Toplam: ", u"1", u"Toplam:", u"2", u"01:00"})},
        Case{12, 1, {3}, QStringList{QStringLiteral("İzinler: Mazeret")} + kTimeHeading,
             {cells({u"S-101", u"Çağrı Işık", u"Üretim", u"17", u"1", u"00:30"})},
             cells({u"Genel Toplam: ", u"1", u"Toplam:", u"1", u"00:30"})},
        // Mismatches: a rest-day pair, a worked-holiday pair and a marked day.
        Case{23, 1, {}, kDayHeading,
             {cells({u"S-101", u"Çağrı Işık", u"Üretim", u"18", u"1"}),
              cells({u"U-103", u"Ümit Ak", u"Üretim", u"09", u"1"}),
              cells({u"ŞĞ102", u"Gülşen Öztürk", u"Depo", u"08", u"1"})},
             cells({u"Genel Toplam: ", u"3", u"Toplam Gün", u"3"})}));

TEST(DayListReportFilter, GroupsBySelectionWithFootersAndTotals)
{
    DayListSite site;
    site.select(102, QStringLiteral("A Grubu"));
    site.select(101, QStringLiteral("B Grubu"));
    ReportRequest request;
    request.kind = 5;
    request.filter = true;
    const GeneratedReport report = site.run(request);
    EXPECT_EQ(bandRows(*report.document, BandKind::ColumnHeader),
              Rows{cells({u"Sicil", u"Ad Soyad", u"Bölüm", u"Tarihler", u"Gün", u"Süre"})});
    EXPECT_EQ(bandRows(*report.document),
              (Rows{cells({u"ŞĞ102", u"Gülşen Öztürk", u"A Grubu", u"05", u"1", u"10:00"}),
                    cells({u"S-101", u"Çağrı Işık", u"B Grubu", u"03,04,17", u"3", u"01:15"})}));
    EXPECT_EQ(bandRows(*report.document, BandKind::GroupFooter),
              (Rows{cells({u"Personel sayısı :", u"1", u"Toplam:", u"1", u"10:00"}),
                    cells({u"Personel sayısı :", u"1", u"Toplam:", u"3", u"01:15"})}));
    EXPECT_EQ(bandRows(*report.document, BandKind::Summary),
              Rows{cells({u"Genel Toplam: ", u"2", u"Toplam:", u"4", u"11:15"})});

    // Day counts in the footers too.
    request.kind = 11;
    const GeneratedReport absent = site.run(request);
    EXPECT_EQ(bandRows(*absent.document, BandKind::GroupFooter),
              (Rows{cells({u"Personel sayısı :", u"1", u"Toplam:", u"2"}), cells({u"Personel sayısı :", u"1", u"Toplam:", u"1"})}));
    EXPECT_EQ(bandRows(*absent.document, BandKind::Summary), Rows{cells({u"Genel Toplam: ", u"2", u"Toplam Gün", u"3"})});
}

TEST(DayListReportDates, ALongListWrapsWithoutLosingADay)
{
    DayListSite site;
    site.addPerson(104, QStringLiteral("İpek"), QStringLiteral("Şahin"), QStringLiteral("A-104"));
    QStringList expected;
    for (int d = 1; d <= 31; ++d) {
        // Two late rows on each day: 62 entries.
        for (int twice = 0; twice < 2; ++twice) {
            site.addDay(104, QStringLiteral("2026-03-%1").arg(d, 2, 10, QLatin1Char('0')), {{QStringLiteral("GecKal"), 1000}});
            expected << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
        }
    }
    ReportRequest request;
    request.kind = 5;
    const GeneratedReport report = site.run(request);
    const Rows rows = bandRows(*report.document);
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows.at(0).at(0), QStringLiteral("A-104"));
    EXPECT_EQ(rows.at(0).at(4), QStringLiteral("62"));
    EXPECT_EQ(rows.at(0).at(5), QStringLiteral("1033:20")); // 62 000 minutes
    QString dates = rows.at(0).at(3);
    qsizetype i = 1;
    for (; i < rows.size() && rows.at(i).size() == 1; ++i)
        dates += rows.at(i).at(0);
    EXPECT_GT(i, 1); // wrapped
    EXPECT_EQ(dates, expected.join(QLatin1Char(',')));
}

} // namespace
