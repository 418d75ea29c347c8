#include "common/Money.h"
#include "common/VeskError.h"
#include "definitions/SettingsPacking.h"
#include "reports/FormFixture.h"
#include "reports/ReportTestRows.h"
#include "reports/forms/TFrDenkRep.h"
#include "reports/forms/TFrYillikRep.h"
#include "store/Database.h"
#include "store/SqlValue.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace FormFixture;

namespace {

constexpr quint32 Red = 0xffd00000;

// Saved months "Sc" + yyyymm, with the daily result columns the balance
// reports read.
struct SavedMonths
{
    TempHome home;
    void month(int year, int month)
    {
        home.db().exec(QStringLiteral("CREATE TABLE \"main\".\"Sc%1%2\" AS SELECT * FROM \"main\".\"Sonuc\" WHERE 0")
                           .arg(year)
                           .arg(month, 2, 10, QLatin1Char('0')));
    }
    void row(const QString &table, int person, const QVariant &day, int izinGun, int girisTip, int cikisTip,
             int denk = 0, int denkIzin = 0)
    {
        home.db().exec(QStringLiteral("INSERT INTO \"main\".\"%1\" (\"Sicil\", \"BasTarih\", \"IzinGun\", \"GirisIzinTip\", "
                                      "\"CikisIzinTip\", \"Denklestir\", \"DenkIzinSaat\") VALUES (?, ?, ?, ?, ?, ?, ?)")
                           .arg(table),
                       {person, day, izinGun, girisTip, cikisTip, denk, denkIzin});
    }
    void person(int kayitNo, int no, const char16_t *name, const char16_t *sicil, const QVariant &hired, int sendika,
                int ayar, const QVariant &left = {})
    {
        addPerson(home.db(), {kayitNo, no, name, u"", sicil, 1});
        home.db().exec(QStringLiteral("UPDATE \"Personel\" SET \"BASLANGIC\" = ?, \"Sendika\" = ?, \"AYAR\" = ?, \"BITIS\" = ?, "
                                      "\"SOYAD\" = 'Er' WHERE \"KAYITNO\" = ?"),
                       {hired, sendika, ayar, left, kayitNo});
    }
};

TEST(AnnualLeave, AnniversaryOfALeapDayHire)
{
    EXPECT_EQ(TFrYillikRep::anniversary(QDate(2004, 2, 29), QDate(2025, 2, 28)), QDate(2024, 3, 1));
    EXPECT_EQ(TFrYillikRep::anniversary(QDate(2004, 2, 29), QDate(2025, 3, 1)), QDate(2025, 3, 1));
    EXPECT_EQ(TFrYillikRep::anniversary(QDate(2004, 2, 29), QDate(2024, 3, 10)), QDate(2024, 2, 29));
    EXPECT_EQ(TFrYillikRep::anniversary(QDate(2020, 6, 15), QDate(2025, 2, 28)), QDate(2024, 6, 15));
    EXPECT_EQ(TFrYillikRep::anniversary(QDate(2020, 6, 15), QDate(2025, 6, 15)), QDate(2025, 6, 15));
}

// Report day 28.02.2025 (hand-checked):
// Ahmet, hired 29.02.2004: 7670 days → 21 years → 28 days (law defaults);
//   anniversary 01.03.2024, months Feb 2024 … Feb 2025 read; used 14.
// Banu, hired 15.06.2020: 1719 days → 4 years → 14; used 16 → -2, red.
// Cem, union member, hired 10.01.2014: 11 years → 27 (union defaults).
// Dilek, hired 15.06.2020 on settings 2 (2/16, 3/20, 6/25): 4 years → 20.
// Emre has left: not listed.
TEST(AnnualLeave, EntitlementUsedDaysFromTheSavedMonthsAndTheBalance)
{
    SavedMonths site;
    Database &db = site.home.db();
    db.exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\", \"Tip\") VALUES (1, 'Yıllık', 5), (3, 'Rapor', 3), (7, 'Yıllık 2', 5)"));
    db.exec(QStringLiteral("INSERT INTO \"Ayarlar\" (\"No\", \"Ad\", \"NormYilHak\", \"SenYilHak\") VALUES (1, 'Genel', 0, 0), (2, 'Özel', ?, 0)"),
            {SqlValue::money(Money::fromUnits(SettingsPacking::encodeEntitlement({{{2, 16}, {3, 20}, {6, 25}}}) * Money::Scale))});
    site.person(1, 101, u"Ahmet", u"A1", day(2004, 2, 29), 0, 1);
    site.person(2, 102, u"Banu", u"B2", day(2020, 6, 15), 0, 1);
    site.person(3, 103, u"Cem", u"C3", day(2014, 1, 10), 1, 1);
    site.person(4, 104, u"Dilek", u"D4", day(2020, 6, 15), 0, 2);
    site.person(5, 105, u"Emre", u"E5", day(2010, 1, 1), 0, 1, day(2024, 12, 31));
    const std::pair<int, int> months[] = {{2024, 1}, {2024, 2}, {2024, 3}, {2024, 4}, {2025, 1}, {2025, 2}, {2025, 3}};
    for (const auto &[y, m] : months)
        site.month(y, m);
    site.row(QStringLiteral("Sc202401"), 101, at(2024, 3, 2), 1, 1, 0);  // month not read
    site.row(QStringLiteral("Sc202402"), 101, at(2024, 2, 29), 1, 1, 0); // before the anniversary
    site.row(QStringLiteral("Sc202402"), 101, at(2024, 3, 1), 1, 1, 0);  // also in March: once
    site.row(QStringLiteral("Sc202403"), 101, at(2024, 3, 1), 1, 1, 0);
    site.row(QStringLiteral("Sc202403"), 101, at(2024, 3, 4), 1, 7, 0);
    site.row(QStringLiteral("Sc202403"), 101, at(2024, 3, 5), 1, 3, 0);  // sick leave
    site.row(QStringLiteral("Sc202403"), 101, at(2024, 3, 6), 0, 1, 0);  // no whole day
    site.row(QStringLiteral("Sc202404"), 101, at(2024, 3, 4), 1, 1, 0);  // second copy of 4 March
    for (int d = 6; d <= 15; ++d)
        site.row(QStringLiteral("Sc202501"), 101, at(2025, 1, d), 1, 1, 0);
    site.row(QStringLiteral("Sc202502"), 101, at(2025, 2, 27), 1, 0, 1); // annual at the exit
    site.row(QStringLiteral("Sc202502"), 101, at(2025, 2, 28), 1, 1, 0); // the report day itself
    site.row(QStringLiteral("Sc202503"), 101, at(2025, 3, 1), 1, 1, 0);  // after it
    for (int d = 1; d <= 16; ++d)
        site.row(QStringLiteral("Sc202501"), 102, at(2025, 1, d), 1, 1, 0);

    ReportRequest r;
    r.kind = 17;
    r.from = QDate(2025, 2, 28);
    const GeneratedReport report = generate(site.home, r);
    const ReportDocument &doc = *report.document;
    EXPECT_EQ(bandRows(doc),
              (QList<QStringList>{
                  {QStringLiteral("A1"), QStringLiteral("Ahmet Er"), QStringLiteral(" "), QStringLiteral("Yok"), QStringLiteral("28"),
                   QStringLiteral("14"), QStringLiteral("14")},
                  {QStringLiteral("B2"), QStringLiteral("Banu Er"), QStringLiteral(" "), QStringLiteral("Yok"), QStringLiteral("14"),
                   QStringLiteral("16"), QStringLiteral("-2")},
                  {QStringLiteral("C3"), QStringLiteral("Cem Er"), QStringLiteral(" "), QStringLiteral("Var"), QStringLiteral("27"),
                   QStringLiteral("0"), QStringLiteral("27")},
                  {QStringLiteral("D4"), QStringLiteral("Dilek Er"), QStringLiteral(" "), QStringLiteral("Yok"), QStringLiteral("20"),
                   QStringLiteral("0"), QStringLiteral("20")}}));
    EXPECT_EQ(bandRows(doc, BandKind::Summary).value(0),
              (QStringList{QStringLiteral("Toplam :"), QStringLiteral("89"), QStringLiteral("30"), QStringLiteral("59")}));
    EXPECT_EQ(colourOf(doc, QStringLiteral("-2"), BandKind::Detail), Red);
    EXPECT_NE(colourOf(doc, QStringLiteral("14"), BandKind::Detail), Red);
    EXPECT_EQ(bandRows(doc, BandKind::ColumnHeader).value(0),
              (QStringList{QStringLiteral("Sicil"), QStringLiteral("Ad Soyad"), QStringLiteral("Departman"), QStringLiteral("Sendika"),
                           QStringLiteral("Hakedilen izin"), QStringLiteral("Kullanılan İzin"), QStringLiteral("Kalan")}));
}

TEST(AnnualLeave, WithoutAnAnnualLeaveTypeSaysSo)
{
    SavedMonths site;
    ReportRequest r;
    r.kind = 17;
    r.from = QDate(2025, 2, 28);
    try {
        generate(site.home, r);
        FAIL() << "generated without an annual leave type";
    } catch (const VeskError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Yıllık izin tanımı yapılmamış."));
    }
}

TEST(Balancing, MinutesText)
{
    const std::pair<qint64, const char *> cases[] = {
        {0, ".. .."}, {-90, "-1:30"}, {-30, "-0:30"}, {90, "01:30"}, {5, "00:05"}, {80000, "1333:20"}, {-6000, "-100:00"}};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(TFrDenkRep::minutes(value), QString::fromLatin1(text)) << value;
}

// February 2025: Ali banks 1:00 and takes 2:30 (-1:30, red); Berk banks
// 80,000 minutes, above what 16 bits hold; a day saved twice counts once.
TEST(Balancing, SumsOverTheSavedMonthsEachDayOnce)
{
    SavedMonths site;
    site.person(1, 101, u"Ali", u"A1", day(2020, 1, 1), 0, 1);
    site.person(2, 102, u"Berk", u"B2", day(2020, 1, 1), 0, 1, day(2025, 1, 31)); // left: still listed
    site.person(3, 103, u"Can", u"C3", day(2020, 1, 1), 0, 1);
    site.month(2025, 1);
    site.month(2025, 2);
    site.month(2025, 4);
    site.row(QStringLiteral("Sc202502"), 101, at(2025, 2, 3), 0, 0, 0, 60, 0);
    site.row(QStringLiteral("Sc202502"), 101, at(2025, 2, 4), 0, 0, 0, 0, 150);
    site.row(QStringLiteral("Sc202502"), 102, at(2025, 2, 5), 0, 0, 0, 40000, 0);
    site.row(QStringLiteral("Sc202502"), 102, at(2025, 2, 6), 0, 0, 0, 40000, 0);
    site.row(QStringLiteral("Sc202501"), 102, at(2025, 2, 5), 0, 0, 0, 999, 0); // older copy of 5 February
    site.row(QStringLiteral("Sc202501"), 102, at(2025, 1, 31), 0, 0, 0, 500, 0); // before the range
    site.row(QStringLiteral("Sc202504"), 101, at(2025, 2, 10), 0, 0, 0, 700, 0); // month outside the range

    ReportRequest r;
    r.kind = 21;
    r.from = QDate(2025, 2, 1);
    r.to = QDate(2025, 2, 28);
    const GeneratedReport report = generate(site.home, r);
    const ReportDocument &doc = *report.document;
    const QString dots = QStringLiteral(".. ..");
    EXPECT_EQ(bandRows(doc),
              (QList<QStringList>{{QStringLiteral("A1"), QStringLiteral("Ali Er"), QStringLiteral(" "), QStringLiteral("01:00"),
                                   QStringLiteral("02:30"), QStringLiteral("-1:30")},
                                  {QStringLiteral("B2"), QStringLiteral("Berk Er"), QStringLiteral(" "), QStringLiteral("1333:20"), dots,
                                   QStringLiteral("1333:20")},
                                  {QStringLiteral("C3"), QStringLiteral("Can Er"), QStringLiteral(" "), dots, dots, dots}}));
    EXPECT_EQ(bandRows(doc, BandKind::Summary).value(0),
              (QStringList{QStringLiteral("Toplam :"), QStringLiteral("1334:20"), QStringLiteral("02:30"), QStringLiteral("1331:50")}));
    EXPECT_EQ(colourOf(doc, QStringLiteral("-1:30"), BandKind::Detail), Red);
    EXPECT_NE(colourOf(doc, QStringLiteral("1333:20"), BandKind::Detail), Red);
}

TEST(Balancing, AnUnreadableSavedMonthEndsWithTheEnginesMessage)
{
    SavedMonths site;
    site.person(1, 101, u"Ali", u"A1", day(2020, 1, 1), 0, 1);
    site.home.db().exec(QStringLiteral("CREATE TABLE \"main\".\"Sc202502\" (\"Sicil\" INTEGER)"));
    ReportRequest r;
    r.kind = 21;
    r.from = QDate(2025, 2, 1);
    r.to = QDate(2025, 2, 28);
    try {
        generate(site.home, r);
        FAIL() << "generated over a broken saved month";
    } catch (const VeskError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("BasTarih"))) << e.message().toStdString();
    }
}

TEST(Balancing, FilterTakesTheSelectedPersons)
{
    SavedMonths site;
    site.person(1, 101, u"Ali", u"A1", day(2020, 1, 1), 0, 1);
    site.person(2, 102, u"Berk", u"B2", day(2020, 1, 1), 0, 1);
    site.home.db().exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"NO\") VALUES (2, 102)")
                            .arg(Database::qualified(Location::Root, QStringLiteral("PerSec"))));
    ReportRequest r;
    r.kind = 21;
    r.from = QDate(2025, 2, 1);
    r.to = QDate(2025, 2, 28);
    r.filter = true;
    const QList<QStringList> rows = bandRows(*generate(site.home, r).document);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).at(0), QStringLiteral("B2"));
}

} // namespace
