// One person, April 2024, every row and the totals worked out by hand.
//
// Shift 1 here: 08:00-18:00, meal 12:00-13:00 (plan 540), tolerances 10,
// contractual holiday Saturday, rest day Sunday; half-day holiday length
// 300 minutes. Settings: `BirGunSaat` 07:30 (W = 450), rest day rule 1 with
// 45 hours (`HHT` 145), `SSKGun` 230, class 1 at 150 %, class 2 at 200 %.
// `Aylik` 30000: daily wage 1000, r0 = 133.3333..., money(r0) = 133.3333.
//
// The month:
//   week 1 (1-7):   worked Mon-Fri (Wednesday until 20:00); rest day earned
//   week 2 (8-14):  Tuesday 9th half-day religious holiday, worked 08:00-13:00;
//                   Thursday 11th late (08:30); 2670 normal minutes: not earned
//   week 3 (15-21): annual leave Monday-Friday; earned
//   week 4 (22-28): Tuesday 23rd public holiday, Wednesday 24th absent;
//                   Sunday 28th worked 10:00-14:00, not earned
//   29-30:          worked
// Each worked weekday has 540 normal wage minutes, cut to W = 450; the 90
// over (60 on the 11th) are carried to the week's Saturday. A leave day or
// a public holiday without punches carries P - W = 90 as well.
#include "ExpectedMoney.h"
#include "ScenarioCase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = TimesheetScenario;

S april()
{
    S s;
    Grup &g = s.shift(1);
    g.BitMesai = S::time("18:00");
    g.YarimTatilHak = 300;
    addLeaveTypes(s);
    s.person.person.Aylik = money("30000");
    AyarlarRecord &a = s.settings();
    a.BirGunSaat = 7 * 3600 + 30 * 60;
    a.HHT = 145;
    a.SSKGun = 230;
    a.FzUcrOran[0] = 150;
    a.FzUcrOran[1] = 200;
    s.holiday("2024-04-09", 3);
    s.holiday("2024-04-23", 0);
    s.leave("2024-04-15 08:00", "2024-04-19 18:00", 5);
    for (const char *day : {"01", "02", "04", "05", "08", "10", "12", "22", "25", "26", "29", "30"}) {
        const std::string d = std::string("2024-04-") + day;
        addPair(s, (d + " 08:00").c_str(), (d + " 18:00").c_str());
    }
    addPair(s, "2024-04-03 08:00", "2024-04-03 20:00");
    addPair(s, "2024-04-09 08:00", "2024-04-09 13:00");
    addPair(s, "2024-04-11 08:30", "2024-04-11 18:00");
    addPair(s, "2024-04-28 10:00", "2024-04-28 14:00");
    return s;
}

struct DayRow
{
    const char *day;
    ExpectedRow row;
    ExpectedMoney wages;
};

// A worked weekday 08:00-18:00: 600 worked, 60 meal, 540 normal; the wage
// of 450 minutes at r0 = 1000.0000.
constexpr ExpectedRow Worked{.Cal = 600, .Normal = 540, .Yemek = 60, .SSK = 1, .GunTip = 50, .GunTip2 = 256};
constexpr ExpectedMoney WorkedWage{.NormalUcr = "1000.0000"};
// Rows without punches paying W = 450 minutes: trunc(450 × 1333333 / 60).
constexpr const char *OneDayWithoutPunches = "999.9997";
constexpr ExpectedRow Contractual{.Tatil1Gun = 1, .SSK = 1, .GunTip = 2, .GunTip2 = 32};
constexpr ExpectedRow EarnedRestDay{.HHTSaat = 450, .HHTGun = 1, .SSK = 1, .GunTip = 3, .GunTip2 = 64};
constexpr ExpectedRow AnnualLeaveDay{
    .SSK = 1, .GirisIzin = 540, .GirisIzinTip = 5, .IzinGun = 1, .GunTip = 7, .GunTip2 = 1024};

const std::vector<DayRow> &aprilRows()
{
    static const std::vector<DayRow> rows = {
        {"2024-04-01", Worked, WorkedWage},
        {"2024-04-02", Worked, WorkedWage},
        // 08:00-20:00: 120 minutes of class 1 at 150 % = 200 per hour: 400.
        {"2024-04-03",
         {.Cal = 720, .Normal = 540, .Yemek = 60, .Fazla1 = 120, .SSK = 1, .GunTip = 50, .GunTip2 = 256},
         {.NormalUcr = "1000.0000", .Fazla1Ucr = "400.0000"}},
        {"2024-04-04", Worked, WorkedWage},
        {"2024-04-05", Worked, WorkedWage},
        // 5 × 90 carried = 450 minutes.
        {"2024-04-06", Contractual, {.NormalUcr = OneDayWithoutPunches}},
        // 5 × 540 = 2700 normal minutes = 45 hours: earned.
        {"2024-04-07", EarnedRestDay, {.NormalUcr = OneDayWithoutPunches}},
        {"2024-04-08", Worked, WorkedWage},
        // Half day: the shift ends 300 minutes earlier, at 13:00: plan
        // 300 - 60 meal = 240, all worked. 240 + 300 holiday minutes = 540
        // wage minutes, cut to 450 (90 carried).
        {"2024-04-09",
         {.Cal = 300, .Normal = 240, .Yemek = 60, .HRTSaat = 300, .SSK = 1, .GunTip = 50, .GunTip2 = 16},
         WorkedWage},
        {"2024-04-10", Worked, WorkedWage},
        // 08:30 is outside the tolerance: 570 worked, 510 normal, 30 late
        // and missing; 510 wage minutes cut to 450 (60 carried).
        {"2024-04-11",
         {.Cal = 570, .Normal = 510, .Yemek = 60, .Eksik = 30, .GecKal = 30, .SSK = 1, .GunTip = 50, .GunTip2 = 256},
         WorkedWage},
        {"2024-04-12", Worked, WorkedWage},
        // 90 + 90 + 90 + 60 + 90 = 420 carried: trunc(420 × 1333333 / 60).
        {"2024-04-13", Contractual, {.NormalUcr = "933.3331"}},
        // 540 + 540 (240 + 300) + 540 + 510 + 540 = 2670 < 2700.
        {"2024-04-14", {.GunTip = 3, .GunTip2 = 64}, {}},
        // Whole shift 600 - 60 meal = 540 = P; paid: W minutes.
        {"2024-04-15", AnnualLeaveDay, {.NormalUcr = OneDayWithoutPunches}},
        {"2024-04-16", AnnualLeaveDay, {.NormalUcr = OneDayWithoutPunches}},
        {"2024-04-17", AnnualLeaveDay, {.NormalUcr = OneDayWithoutPunches}},
        {"2024-04-18", AnnualLeaveDay, {.NormalUcr = OneDayWithoutPunches}},
        {"2024-04-19", AnnualLeaveDay, {.NormalUcr = OneDayWithoutPunches}},
        // The annual leave carries P - W = 90 a day: 450.
        {"2024-04-20", Contractual, {.NormalUcr = OneDayWithoutPunches}},
        // 5 × 540 leave minutes = 2700, the leave keeps the rest day.
        {"2024-04-21", EarnedRestDay, {.NormalUcr = OneDayWithoutPunches}},
        {"2024-04-22", Worked, WorkedWage},
        {"2024-04-23", {.HRTSaat = 540, .HRTGun = 1, .SSK = 1, .GunTip = 1, .GunTip2 = 16},
         {.NormalUcr = OneDayWithoutPunches}},
        {"2024-04-24", {.Eksik = 540, .DevGun = 1, .GunTip = 4, .GunTip2 = 128}, {}},
        {"2024-04-25", Worked, WorkedWage},
        {"2024-04-26", Worked, WorkedWage},
        // 90 (22nd) + 90 (holiday) + 90 + 90 = 360: trunc(360 × 1333333 / 60).
        {"2024-04-27", Contractual, {.NormalUcr = "799.9998"}},
        // Rest day worked 10:00-14:00 without snapping: 240 less the 60 meal
        // = 180 of class 2 at 200 % (266.67 per hour) = 800. The week has
        // 540 + 540 + 0 + 540 + 540 = 2160 normal minutes: not earned.
        {"2024-04-28", {.Cal = 240, .Yemek = 60, .Fazla2 = 180, .GunTip = 50, .GunTip2 = 64},
         {.Fazla2Ucr = "800.0000"}},
        {"2024-04-29", Worked, WorkedWage},
        {"2024-04-30", Worked, WorkedWage},
    };
    return rows;
}

class AprilScenario : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_sink = new CollectingSink(april().run("2024-04-01", "2024-04-30")); }
    static void TearDownTestSuite()
    {
        delete s_sink;
        s_sink = nullptr;
    }
    static CollectingSink *s_sink;
};

CollectingSink *AprilScenario::s_sink = nullptr;

TEST_F(AprilScenario, EveryDayHasItsHandCheckedRow)
{
    ASSERT_EQ(s_sink->rows.size(), 30u);
    for (std::size_t i = 0; i < aprilRows().size(); ++i) {
        const DayRow &want = aprilRows()[i];
        const SonucRow &row = s_sink->rows[i];
        ASSERT_EQ(row.BasTarih, S::at(want.day)) << "row " << i + 1;
        const QString diff = differences(row, want.row) + differences(row, want.wages);
        EXPECT_TRUE(diff.isEmpty()) << want.day << ": " << diff.toStdString();
        EXPECT_EQ(row.Sicil, 101);
        EXPECT_EQ(row.AdSoyad, QStringLiteral("Ayşe Yılmaz"));
    }
}

TEST_F(AprilScenario, TheTotalsRowIsHandChecked)
{
    ASSERT_EQ(s_sink->totals.size(), 1u);
    const TopSonucRow &t = s_sink->totals[0];
    // 12 × 600 + 720 + 300 + 570 + 240.
    EXPECT_EQ(t.Calsa, 9030);
    // 12 × 540 + 540 + 240 + 510.
    EXPECT_EQ(t.Norsa, 7770);
    EXPECT_EQ(t.Ymksa, 16 * 60);
    EXPECT_EQ(t.Fz, (std::array<int, 5>{120, 180, 0, 0, 0}));
    EXPECT_EQ(t.Eksa, 30 + 540);
    EXPECT_EQ(t.GecKal, 30);
    EXPECT_EQ(t.ErGit, 0);
    // 15 worked weekdays and one more per contractual holiday (4).
    EXPECT_EQ(t.NorGun, 19);
    EXPECT_EQ(t.HHTGun, 2);
    EXPECT_EQ(t.HHTSaat, 900);
    EXPECT_EQ(t.HRTGun, 1);
    EXPECT_EQ(t.HRTSaat, 300 + 540);
    EXPECT_EQ(t.Tatil1Gun, 4);
    EXPECT_EQ(t.DevGun, 1);
    // 30 days less the rows not insured: Sunday 14th, the 24th, Sunday 28th.
    EXPECT_EQ(t.SSK, 27);
    EXPECT_EQ(t.IzinGun, 5);
    EXPECT_EQ(t.GirisIzin, 5 * 540);
    EXPECT_EQ(t.CikisIzin, 0);
    EXPECT_EQ(t.IzGunYillik, 5);
    EXPECT_EQ(t.IzSaatYillik, 5 * 540);
    EXPECT_EQ(t.IzGunUcretli + t.IzGunUcretsiz + t.IzGunRapor + t.IzGunVizite, 0);
    EXPECT_EQ(t.Prim, 0);
    EXPECT_EQ(t.Denklestir, 0);
    EXPECT_EQ(t.DenkIzinSaat, 0);
    // Wage minutes: 15 worked weekdays × 450 = 6750, and without punches
    // 450 + 450 + 420 + 5 × 450 + 450 + 450 + 450 + 360 = 5280: 12030.
    // 133.3333... × 12030 / 60 = 26733.3333; class 1: 400, class 2: 800.
    const QString diff = differences(t, {.NormalUcr = "26733.3333", .Fazla1Ucr = "400.0000",
                                         .Fazla2Ucr = "800.0000", .OdenecekUcr = "27933.3333"});
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
}

} // namespace
