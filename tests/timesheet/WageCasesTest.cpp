// Hand-checked wages and totals. Unless a test says otherwise the person
// earns `Aylik` 3000 with `BirGunSaat` 07:30: daily wage 3000 / 30 = 100,
// H = 7.5, r0 = 13.3333..., W = 450 minutes; money(r0) = 13.3333.
// Worked rows and the totals row use money(r × minutes / 60) in floating
// point; rows without punches use trunc(minutes × money(r) / 60).
#include "ExpectedMoney.h"
#include "ScenarioCase.h"
#include "timesheet/WageRates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = TimesheetScenario;

constexpr int Seconds0730 = 7 * 3600 + 30 * 60;

AyarlarRecord &wageSettings(S &s)
{
    s.person.person.Aylik = money("3000");
    AyarlarRecord &a = s.settings();
    a.BirGunSaat = Seconds0730;
    return a;
}

void expectMoney(const SonucRow &row, const ExpectedMoney &want, const char *what)
{
    const QString diff = differences(row, want);
    EXPECT_TRUE(diff.isEmpty()) << what << ": " << diff.toStdString();
}

void expectMoney(const TopSonucRow &row, const ExpectedMoney &want)
{
    const QString diff = differences(row, want);
    EXPECT_TRUE(diff.isEmpty()) << "totals: " << diff.toStdString();
}

void workDays(S &s, std::initializer_list<const char *> days, const char *in = "08:00", const char *out = "17:00")
{
    for (const char *day : days)
        addPair(s, (std::string(day) + " " + in).c_str(), (std::string(day) + " " + out).c_str());
}

TEST(WageRates, EachClassIsTheNormalRateAPercentageOrAFixedAmount)
{
    AyarlarRecord a;
    a.BirGunSaat = Seconds0730;
    a.FzUcrSec[0] = 1; // "Normal mesai ile aynı" wins over the percentage
    a.FzUcrOran[0] = 150;
    a.FzUcrOran[1] = 150;
    a.FazlaUcret[2] = money("12.5");
    a.FzUcrOran[3] = 0; // neither: the fixed amount, here 0
    a.PrimUcrOran = 50;
    a.IznUcrSec = 1;
    const WageRates r = WageRates::compute(&a, money("3000"));
    EXPECT_DOUBLE_EQ(r.normal, 100.0 / 7.5);
    EXPECT_DOUBLE_EQ(r.overtime[1], r.normal);
    EXPECT_DOUBLE_EQ(r.overtime[2], 150 * r.normal / 100);
    EXPECT_DOUBLE_EQ(r.overtime[3], 12.5);
    EXPECT_DOUBLE_EQ(r.overtime[4], 0);
    EXPECT_DOUBLE_EQ(r.premium, 50 * r.normal / 100);
    EXPECT_DOUBLE_EQ(r.leave, r.normal);
}

TEST(WageRates, WithoutASettingsRecordEverythingIsZero)
{
    const WageRates r = WageRates::compute(nullptr, money("3000"));
    EXPECT_EQ(r.normal, 0);
    EXPECT_EQ(r.overtime[1], 0);
    EXPECT_EQ(r.leave, 0);
}

TEST(WageRates, WithoutADayLengthOnlyFixedAmountsRemain)
{
    AyarlarRecord a;
    a.FzUcrOran[0] = 150;
    a.FazlaUcret[1] = money("12.5");
    const WageRates r = WageRates::compute(&a, money("3000"));
    EXPECT_EQ(r.normal, 0);
    EXPECT_EQ(r.overtime[1], 0);
    EXPECT_DOUBLE_EQ(r.overtime[2], 12.5);
}

TEST(WageRates, DailyWageIsTruncatedToFourDecimals)
{
    // 1000 / 30 = 33.3333 (not ...34), H = 8: r0 = 33.3333 / 8.
    AyarlarRecord a;
    a.BirGunSaat = 8 * 3600;
    EXPECT_DOUBLE_EQ(WageRates::compute(&a, money("1000")).normal, 33.3333 / 8);
}

TEST(WageRates, TheDayLengthIsHeldInSinglePrecision)
{
    // 07:20 -> 7.3333335 as a float. r0 = 100 / 7.3333335 = 13.6363633...
    // One absent day with "Saat Yuvarlama" over a 1-day range adds 29 × 440
    // = 12760 wage minutes: 2899.99994 -> 2899.9999 (a double H gives 2900).
    EXPECT_EQ(WageRates::hoursOfDay(7 * 3600 + 20 * 60), float(7.0 + 20.0 / 60.0));
    S s;
    s.person.person.Aylik = money("3000");
    s.settings().BirGunSaat = 7 * 3600 + 20 * 60;
    s.settings().Secenekler = AyarlarRecord::HourRounding;
    const CollectingSink sink = s.run("2024-03-05", "2024-03-05");
    ASSERT_EQ(sink.totals.size(), 1u);
    expectMoney(sink.totals[0], {.NormalUcr = "2899.9999", .OdenecekUcr = "2899.9999"});
}

TEST(Wages, MonthlyCompletionPays480NormalMinutesAs106_6667)
{
    // 09:00-18:00, no tolerances: Cal 540, Normal 420, Fazla1 60, Eksik 60.
    // Row: 420 minutes -> 13.3333... × 7 = 93.3333. Monthly completion moves
    // the 60 overtime minutes to normal: the period pays 480 minutes:
    // 13.3333... × 8 = 106.6667.
    S s;
    withoutTolerances(s);
    wageSettings(s).Shift = AyarlarRecord::MonthlyCompletion;
    addPair(s, "2024-03-05 09:00", "2024-03-05 18:00");
    const CollectingSink sink = s.run("2024-03-05", "2024-03-05");
    ASSERT_EQ(sink.rows.size(), 1u);
    EXPECT_TRUE(differences(sink.rows[0], {.Cal = 540, .Normal = 420, .Yemek = 60, .Eksik = 60, .Fazla1 = 60,
                                           .GecKal = 60, .SSK = 1, .GunTip = 50, .GunTip2 = 256})
                    .isEmpty());
    expectMoney(sink.rows[0], {.NormalUcr = "93.3333"}, "row");
    ASSERT_EQ(sink.totals.size(), 1u);
    EXPECT_EQ(sink.totals[0].Norsa, 480);
    EXPECT_EQ(sink.totals[0].Eksa, 0);
    EXPECT_EQ(sink.totals[0].Fz[0], 0);
    expectMoney(sink.totals[0], {.NormalUcr = "106.6667", .OdenecekUcr = "106.6667"});
}

TEST(Wages, FourHundredFiftyMinutesOnAWorkedRowAndOnARowWithoutPunches)
{
    // Tuesday 08:00-17:00: 480 normal minutes, cut by the one-day limit to
    // W = 450 -> 13.3333... × 7.5 = 100.0000; the 30 minutes go to the
    // week's contractual holiday: Saturday trunc(30 × 133333 / 60) = 66666
    // -> 6.6666. Sunday, earned (rule 16): W = 450 minutes at money(r0):
    // trunc(450 × 133333 / 60) = trunc(999997.5) -> 99.9997.
    S s;
    wageSettings(s).HHT = 1600;
    addPair(s, "2024-03-05 08:00", "2024-03-05 17:00");
    const CollectingSink sink = s.run("2024-03-05", "2024-03-10");
    ASSERT_EQ(sink.rows.size(), 6u);
    expectMoney(sink.rowsOf("2024-03-05").at(0), {.NormalUcr = "100.0000"}, "worked Tuesday");
    expectMoney(sink.rowsOf("2024-03-06").at(0), {}, "absent Wednesday");
    expectMoney(sink.rowsOf("2024-03-09").at(0), {.NormalUcr = "6.6666"}, "contractual Saturday");
    expectMoney(sink.rowsOf("2024-03-10").at(0), {.NormalUcr = "99.9997"}, "rest day Sunday");
    // Period: 450 + 30 + 450 = 930 minutes at r0 = 206.6667.
    expectMoney(sink.totals.at(0), {.NormalUcr = "206.6667", .OdenecekUcr = "206.6667"});
}

TEST(Wages, TheDayLimitCutsTheSecondPairOfA540MinuteDay)
{
    // Shift 3: 07:00-17:00, meal 12:00-13:00, plan 540. Tuesday 07:00-12:00
    // (300) and 13:00-17:00 (240): the second pair brings the day to 540 >
    // W = 450, so it is cut by 90 to 150 and 90 minutes are carried.
    // Rows: 13.3333... × 5 = 66.6667 and × 2.5 = 33.3333. Saturday (no
    // punches): trunc(90 × 133333 / 60) = 199999 -> 19.9999.
    S s;
    Grup &g = s.shift(3);
    g = s.shift(1);
    g.No = 3;
    g.BasMesai = S::time("07:00");
    withoutTolerances(s, 3);
    s.person.person.MESAI = {3, 0, 0, 0};
    wageSettings(s);
    addPair(s, "2024-03-05 07:00", "2024-03-05 12:00");
    addPair(s, "2024-03-05 13:00", "2024-03-05 17:00");
    const CollectingSink sink = s.run("2024-03-05", "2024-03-09");
    const std::vector<SonucRow> tuesday = sink.rowsOf("2024-03-05");
    ASSERT_EQ(tuesday.size(), 2u);
    EXPECT_EQ(tuesday[0].Normal, 300);
    EXPECT_EQ(tuesday[1].Normal, 240);
    expectMoney(tuesday[0], {.NormalUcr = "66.6667"}, "first pair");
    expectMoney(tuesday[1], {.NormalUcr = "33.3333"}, "second pair");
    const SonucRow saturday = sink.rowsOf("2024-03-09").at(0);
    EXPECT_EQ(saturday.GunTip, 2);
    expectMoney(saturday, {.NormalUcr = "19.9999"}, "contractual Saturday");
    // Period: 450 + 90 = 540 minutes -> 13.3333... × 9 = 120.0000.
    expectMoney(sink.totals.at(0), {.NormalUcr = "120.0000", .OdenecekUcr = "120.0000"});
}

TEST(Wages, PaidLeaveAtAPairIsPaidAsLeaveAndLimitsTheDay)
{
    // 10:00-17:00 after paid leave 08:00-10:00: Normal 360, leave 120 paid
    // at rI = r0. 360 + 120 > 450 with paid leave: the pair is cut by 30 to
    // 330 (73.3333), the leave stays 120 (26.6667).
    S s;
    addLeaveTypes(s);
    withoutTolerances(s);
    wageSettings(s).IznUcrSec = 1;
    s.leave("2024-03-05 08:00", "2024-03-05 10:00", 1);
    addPair(s, "2024-03-05 10:00", "2024-03-05 17:00");
    const CollectingSink sink = s.run("2024-03-05", "2024-03-05");
    expectMoney(sink.rows.at(0), {.NormalUcr = "73.3333", .IzinUcr = "26.6667"}, "row");
    expectMoney(sink.totals.at(0), {.NormalUcr = "73.3333", .IzinUcr = "26.6667", .OdenecekUcr = "100.0000"});
}

TEST(Wages, UnpaidLeaveAtAPairIsNotPaid)
{
    // Same day with unpaid leave: 360 normal minutes stay under W: 80.0000.
    S s;
    addLeaveTypes(s);
    withoutTolerances(s);
    wageSettings(s).IznUcrSec = 1;
    s.leave("2024-03-05 08:00", "2024-03-05 10:00", 2);
    addPair(s, "2024-03-05 10:00", "2024-03-05 17:00");
    const CollectingSink sink = s.run("2024-03-05", "2024-03-05");
    expectMoney(sink.rows.at(0), {.NormalUcr = "80.0000"}, "row");
}

TEST(Wages, PaidLeaveDayIsOneDayOfNormalWage)
{
    // Whole-day paid leave without punches: NormalUcr = W minutes = 99.9997,
    // no leave wage on an absent day covered by leave.
    S s;
    addLeaveTypes(s);
    wageSettings(s).IznUcrSec = 1;
    s.leave("2024-03-05 08:00", "2024-03-05 17:00", 1);
    const CollectingSink sink = s.run("2024-03-05", "2024-03-05");
    const QString diff = differences(sink.rows.at(0), {.SSK = 1, .GirisIzin = 480, .GirisIzinTip = 1, .IzinGun = 1,
                                                       .GunTip = 7, .GunTip2 = 1024});
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
    expectMoney(sink.rows.at(0), {.NormalUcr = "99.9997"}, "leave day");
}

TEST(Wages, ExtraPaymentsAttachToTheFirstPairOfTheDay)
{
    // 08:00-12:00 (240) and 13:00-17:00 (240, cut to 210 by the day limit).
    // Earning 50.5 ("Prim") and deduction 20 ("Avans") on the first row only.
    const auto run = [](bool withPayments) {
        S s;
        wageSettings(s);
        addPair(s, "2024-03-05 08:00", "2024-03-05 12:00");
        addPair(s, "2024-03-05 13:00", "2024-03-05 17:00");
        if (withPayments) {
            s.extraPayment("2024-03-05", "50.5", 10);
            s.extraPayment("2024-03-05", "20", 20);
            s.extraPayment("2024-03-06", "1000", 10); // another day
        }
        return s.run("2024-03-05", "2024-03-05");
    };
    const CollectingSink with = run(true);
    ASSERT_EQ(with.rows.size(), 2u);
    expectMoney(with.rows[0], {.NormalUcr = "53.3333", .Kazanc = "50.5", .Kesinti = "20"}, "first row");
    EXPECT_EQ(with.rows[0].KazancNo, 10);
    EXPECT_EQ(with.rows[0].KesintiNo, 20);
    expectMoney(with.rows[1], {.NormalUcr = "46.6667"}, "second row");
    EXPECT_EQ(with.rows[1].KazancNo, 0);
    // 450 minutes = 100.0000; + 50.5 - 20.
    expectMoney(with.totals.at(0), {.NormalUcr = "100.0000", .Kazanc = "50.5", .Kesinti = "20",
                                    .OdenecekUcr = "130.5000"});
    const CollectingSink without = run(false);
    EXPECT_EQ(with.totals.at(0).OdenecekUcr - without.totals.at(0).OdenecekUcr, money("30.5"));
}

TEST(Wages, DeductionsRoundToWholeUnitsOnceOnWorkedRowsAndAtEachStepOtherwise)
{
    // Two deductions of 20.6 each day. Worked Tuesday: round(41.2) = 41.
    // Wednesday without punches: round(20.6) = 21, round(21 + 20.6) = 42.
    // The period keeps 41.2 + 42 = 83.2; earnings 10 on Wednesday.
    S s;
    addPair(s, "2024-03-05 08:00", "2024-03-05 17:00");
    for (const char *day : {"2024-03-05", "2024-03-06"}) {
        s.extraPayment(day, "20.6", 20);
        s.extraPayment(day, "20.6", 21);
    }
    s.extraPayment("2024-03-06", "10", 11);
    const CollectingSink sink = s.run("2024-03-05", "2024-03-06");
    ASSERT_EQ(sink.rows.size(), 2u);
    EXPECT_EQ(sink.rows[0].Kesinti, 41);
    EXPECT_EQ(sink.rows[0].KesintiNo, 21);
    EXPECT_EQ(sink.rows[1].Kesinti, 42);
    EXPECT_EQ(sink.rows[1].Kazanc, money("10"));
    EXPECT_EQ(sink.rows[1].KazancNo, 11);
    expectMoney(sink.totals.at(0), {.Kazanc = "10", .Kesinti = "83.2", .OdenecekUcr = "-73.2"});
}

TEST(Wages, ClassFiveWageIsNotPayable)
{
    // Religious holiday worked 08:00-17:00: Fazla5 480 at a fixed 12.5 per
    // hour = 100.0000. The holiday's 480 planned minutes are normal wage
    // minutes, cut to W = 450 -> 100.0000. Payable: only the normal wage.
    S s;
    wageSettings(s).FazlaUcret[4] = money("12.5");
    s.holiday("2024-04-10", 2);
    addPair(s, "2024-04-10 08:00", "2024-04-10 17:00");
    const CollectingSink sink = s.run("2024-04-10", "2024-04-10");
    EXPECT_EQ(sink.rows.at(0).Fazla[4], 480);
    expectMoney(sink.rows.at(0), {.NormalUcr = "100.0000", .Fazla5Ucr = "100.0000"}, "row");
    expectMoney(sink.totals.at(0), {.NormalUcr = "100.0000", .Fazla5Ucr = "100.0000", .OdenecekUcr = "100.0000"});
}

TEST(Wages, OvertimeClassesArePaidAtTheirRates)
{
    // 08:00-19:00 on Tuesday: Fazla1 120 at 150 % of r0 = 20 per hour: 40.
    // Sunday 08:00-12:00 (rest day, class 2): 240 at a fixed 10: 40.
    S s;
    AyarlarRecord &a = wageSettings(s);
    a.FzUcrOran[0] = 150;
    a.FazlaUcret[1] = money("10");
    addPair(s, "2024-03-05 08:00", "2024-03-05 19:00");
    addPair(s, "2024-03-10 08:00", "2024-03-10 12:00");
    const CollectingSink sink = s.run("2024-03-05", "2024-03-10");
    expectMoney(sink.rowsOf("2024-03-05").at(0), {.NormalUcr = "100.0000", .Fazla1Ucr = "40.0000"}, "Tuesday");
    expectMoney(sink.rowsOf("2024-03-10").at(0), {.Fazla2Ucr = "40.0000"}, "Sunday");
    // Period normal: Tuesday 450 + Saturday's carried 30 = 480 -> 106.6667.
    expectMoney(sink.totals.at(0),
                {.NormalUcr = "106.6667", .Fazla1Ucr = "40.0000", .Fazla2Ucr = "40.0000", .OdenecekUcr = "186.6667"});
}

// February 2025 (28 days, starts on a Saturday) on annual leave from the
// first to the last day; rest days always earned. Every row is insured:
// 20 leave days (W = 450 each, and 30 minutes each carried to Saturday),
// 4 earned Sundays (W each), Saturdays 1st (nothing carried yet), 8th,
// 15th, 22nd (150 each): 9000 + 1800 + 450 = 11250 wage minutes.
CollectingSink februaryOnLeave(int options)
{
    S s;
    addLeaveTypes(s);
    AyarlarRecord &a = wageSettings(s);
    a.HHT = 1600;
    a.SSKGun = 230;
    a.Secenekler = options;
    s.leave("2025-02-01 00:00", "2025-02-28 23:59", 5);
    return s.run("2025-02-01", "2025-02-28");
}

TEST(InsuredDays, FebruaryWithSSKGun230Gives30)
{
    const CollectingSink sink = februaryOnLeave(0);
    ASSERT_EQ(sink.rows.size(), 28u);
    const TopSonucRow &t = sink.totals.at(0);
    EXPECT_EQ(t.SSK, 30);
    EXPECT_EQ(t.IzGunYillik, 20);
    EXPECT_EQ(t.IzSaatYillik, 20 * 480);
    EXPECT_EQ(t.HHTGun, 4);
    EXPECT_EQ(t.HHTSaat, 4 * 450);
    EXPECT_EQ(t.Tatil1Gun, 4);
    EXPECT_EQ(t.NorGun, 4); // one per contractual holiday
    // 11250 / 60 × 13.3333... = 2500.
    expectMoney(t, {.NormalUcr = "2500.0000", .OdenecekUcr = "2500.0000"});
}

TEST(InsuredDays, FebruaryWithHourRoundingAddsTwoDays)
{
    // 30 - 28 = 2 days × W: 11250 + 900 = 12150 minutes -> 2700.0000.
    const TopSonucRow t = februaryOnLeave(AyarlarRecord::HourRounding).totals.at(0);
    EXPECT_EQ(t.SSK, 30);
    EXPECT_EQ(t.Norsa, 0);
    expectMoney(t, {.NormalUcr = "2700.0000", .OdenecekUcr = "2700.0000"});
}

TEST(InsuredDays, ThirtyOneDaysAreCappedAt30)
{
    // March 2024 on annual leave: 31 - 0 non-insured rows = 31, capped at 30.
    S s;
    addLeaveTypes(s);
    s.settings().HHT = 1600;
    s.settings().SSKGun = 230;
    s.leave("2024-03-01 00:00", "2024-03-31 23:59", 5);
    EXPECT_EQ(s.run("2024-03-01", "2024-03-31").totals.at(0).SSK, 30);
}

TEST(InsuredDays, NonInsuredRowsAreTakenOff)
{
    // Monday 4th - Sunday 10th, worked Monday to Thursday; Friday absent and
    // Sunday not earned are not insured: 7 - 2 = 5.
    S s;
    s.settings().SSKGun = 230;
    workDays(s, {"2024-03-04", "2024-03-05", "2024-03-06", "2024-03-07"});
    EXPECT_EQ(s.run("2024-03-04", "2024-03-10").totals.at(0).SSK, 5);
}

TEST(PeriodTotals, DoubleAbsence)
{
    // Monday - Thursday worked, Friday absent; SSKGun 230 over 5 days:
    // SSK 5 - 1 = 4, NorGun 4, Normal 1920, Eksik 480, DevGun 1. Counting
    // the absence twice: NorGun 3, Normal 1920 - 450, Eksik 480 + 450,
    // SSK 3, DevGun 2.
    S s;
    s.settings().SSKGun = 230;
    s.settings().Secenekler = AyarlarRecord::DoubleAbsence;
    workDays(s, {"2024-03-04", "2024-03-05", "2024-03-06", "2024-03-07"});
    const TopSonucRow t = s.run("2024-03-04", "2024-03-08").totals.at(0);
    EXPECT_EQ(t.NorGun, 3);
    EXPECT_EQ(t.Norsa, 1470);
    EXPECT_EQ(t.Eksa, 930);
    EXPECT_EQ(t.SSK, 3);
    EXPECT_EQ(t.DevGun, 2);
}

TEST(PeriodTotals, DayRoundingBringsNormalDaysToTheInsuredDays)
{
    // Monday - Friday worked, Saturday contractual (NorGun + 1), Sunday
    // earned: NorGun 6, HHTGun 1. SSKGun 5 (rule 0): SSK 5. Day rounding:
    // s = 1 + 6 = 7 differs from 5: NorGun = 5 + 6 - 7 = 4.
    S s;
    s.settings().HHT = 1600;
    s.settings().SSKGun = 5;
    s.settings().Secenekler = AyarlarRecord::DayRounding;
    workDays(s, {"2024-03-04", "2024-03-05", "2024-03-06", "2024-03-07", "2024-03-08"});
    const TopSonucRow t = s.run("2024-03-04", "2024-03-10").totals.at(0);
    EXPECT_EQ(t.SSK, 5);
    EXPECT_EQ(t.HHTGun, 1);
    EXPECT_EQ(t.NorGun, 4);
}

} // namespace
