#include "TimesheetScenario.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using S = TimesheetScenario;

// Day-shift punches 08:00-17:00 on every weekday of [from, to] except the
// given days.
void workWeekdays(S &s, const char *from, const char *to, const std::set<QString> &absent = {})
{
    for (auto day = S::dayOf(from); day <= S::dayOf(to); ++day) {
        const Moment d = Moment::fromDayAndSeconds(day, 0);
        if (d.weekday() > 5 || absent.count(d.toStorageDateText()))
            continue;
        s.person.punches.push_back({d.addMinutes(8 * 60), 0, 0, 0});
        s.person.punches.push_back({d.addMinutes(17 * 60), 0, 0, 0});
    }
}

// Monday to Saturday 08:00-16:30 without tolerances: 450 normal minutes a day.
S fortyFiveHourWeek(const char *saturdayOut)
{
    S s;
    Grup &g = s.shift(1);
    g.Tatil1 = 0;
    g.GirTolEksi = g.GirTolArti = g.CikTolEksi = g.CikTolArti = 0;
    s.settings().HHT = 145;
    for (const char *day : {"2024-03-04", "2024-03-05", "2024-03-06", "2024-03-07", "2024-03-08"}) {
        s.punch(QByteArray(QByteArray(day) + " 08:00").constData());
        s.punch(QByteArray(QByteArray(day) + " 16:30").constData());
    }
    s.punch("2024-03-09 08:00");
    s.punch(saturdayOut);
    return s;
}

TEST(PersonComputation, RestDayEarnedByFortyFiveHoursAndNotByOneMinuteLess)
{
    const auto full = fortyFiveHourWeek("2024-03-09 16:30").day("2024-03-10");
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].GunTip, 3);
    EXPECT_EQ(full[0].HHTSaat, 450);
    EXPECT_EQ(full[0].HHTGun, 1);
    EXPECT_EQ(full[0].SSK, 1);

    const auto short1 = fortyFiveHourWeek("2024-03-09 16:29").day("2024-03-10");
    ASSERT_EQ(short1.size(), 1u);
    EXPECT_EQ(short1[0].GunTip, 3);
    EXPECT_EQ(short1[0].HHTSaat, 0);
    EXPECT_EQ(short1[0].SSK, 0);
}

TEST(PersonComputation, HiredOnTheTenthGetsRowsFromTheTenthWhileTheWeekBeforeStillCounts)
{
    S s = fortyFiveHourWeek("2024-03-09 16:30");
    s.person.person.BASLANGIC = S::at("2024-03-10");
    const CollectingSink out = s.run("2024-03-01", "2024-03-31");
    ASSERT_EQ(out.rows.size(), 22u);
    EXPECT_EQ(out.rows.front().BasTarih, S::at("2024-03-10"));
    EXPECT_EQ(out.rows.front().HHTSaat, 450); // earned by the warm-up week
    EXPECT_EQ(out.rows.back().BasTarih, S::at("2024-03-31"));
    ASSERT_EQ(out.totals.size(), 1u);
    EXPECT_EQ(out.totals[0].Calsa, 0); // the week before hiring is not totalled
    EXPECT_EQ(out.totals[0].HHTGun, 1);
}

struct HiringRuleCase
{
    int hht;
    bool afterHiringBit;
    bool earned;
};

TEST(PersonComputation, FirstRestDayAfterHiringByRule)
{
    const HiringRuleCase cases[] = {
        {145, true, true}, {245, true, true},  {400, true, true},  {845, true, true},
        {1600, true, true}, {3200, true, false}, {145, false, false}, {400, false, false},
    };
    for (const HiringRuleCase &c : cases) {
        S s;
        s.person.person.BASLANGIC = S::at("2024-03-07"); // a Thursday
        s.settings().HHT = c.hht;
        s.settings().Secenekler = c.afterHiringBit ? AyarlarRecord::FirstRestDayAfterHiring : 0;
        const auto rows = s.run("2024-03-01", "2024-03-10").rowsOf("2024-03-10");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].HHTSaat, c.earned ? 450 : 0) << "HHT " << c.hht << " bit16 " << c.afterHiringBit;
    }
}

TEST(PersonComputation, FullMonthTotals)
{
    S s;
    s.settings().HHT = 1600;
    s.settings().SSKGun = 230;
    workWeekdays(s, "2024-03-01", "2024-03-31");
    const CollectingSink out = s.run("2024-03-01", "2024-03-31");
    EXPECT_EQ(out.rows.size(), 31u);
    ASSERT_EQ(out.totals.size(), 1u);
    const TopSonucRow &t = out.totals[0];
    EXPECT_EQ(t.Sicil, 101);
    EXPECT_EQ(t.AdSoyad, QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(t.SICILNO, QStringLiteral("S-101"));
    EXPECT_EQ(t.Calsa, 21 * 540);
    EXPECT_EQ(t.Norsa, 21 * 480);
    EXPECT_EQ(t.Ymksa, 21 * 60);
    EXPECT_EQ(t.Eksa, 0);
    EXPECT_EQ(t.NorGun, 21 + 5); // a contractual holiday counts as a normal day too
    EXPECT_EQ(t.Tatil1Gun, 5);
    EXPECT_EQ(t.HHTGun, 5);
    EXPECT_EQ(t.HHTSaat, 5 * 450);
    EXPECT_EQ(t.DevGun, 0);
    EXPECT_EQ(t.SSK, 30); // 31 insured days, capped at 30
}

TEST(PersonComputation, FebruaryCountsThirtyInsuredDays)
{
    S s;
    s.settings().HHT = 1600;
    s.settings().SSKGun = 230;
    workWeekdays(s, "2023-02-01", "2023-02-28");
    const CollectingSink out = s.run("2023-02-01", "2023-02-28");
    ASSERT_EQ(out.totals.size(), 1u);
    EXPECT_EQ(out.totals[0].SSK, 30);
}

TEST(PersonComputation, AbsentDaysAndTheirDoubleCounting)
{
    S s;
    s.settings().HHT = 1600;
    s.settings().SSKGun = 230;
    workWeekdays(s, "2024-03-01", "2024-03-31", {QStringLiteral("2024-03-12"), QStringLiteral("2024-03-13")});
    const TopSonucRow plain = s.run("2024-03-01", "2024-03-31").totals.at(0);
    EXPECT_EQ(plain.DevGun, 2);
    EXPECT_EQ(plain.Eksa, 960);
    EXPECT_EQ(plain.SSK, 29);
    EXPECT_EQ(plain.NorGun, 24);
    EXPECT_EQ(plain.Norsa, 19 * 480);

    s.settings().Secenekler = AyarlarRecord::DoubleAbsence;
    const TopSonucRow doubled = s.run("2024-03-01", "2024-03-31").totals.at(0);
    EXPECT_EQ(doubled.DevGun, 4);
    EXPECT_EQ(doubled.Eksa, 960 + 900);
    EXPECT_EQ(doubled.SSK, 27);
    EXPECT_EQ(doubled.NorGun, 22);
    EXPECT_EQ(doubled.Norsa, 19 * 480 - 900);
}

TEST(PersonComputation, DayRoundingAlignsNormalDaysWithInsuredDays)
{
    S s;
    s.settings().HHT = 1600;
    s.settings().SSKGun = 230;
    s.settings().Secenekler = AyarlarRecord::DayRounding;
    workWeekdays(s, "2024-03-01", "2024-03-31");
    // 26 normal days + 5 rest days = 31 against 30 insured days.
    EXPECT_EQ(s.run("2024-03-01", "2024-03-31").totals.at(0).NorGun, 25);
}

TEST(PersonComputation, MonthlyCompletionMovesOvertimeIntoMissingTime)
{
    S s;
    workWeekdays(s, "2024-03-01", "2024-03-31", {QStringLiteral("2024-03-12"), QStringLiteral("2024-03-13")});
    s.punch("2024-03-12 09:00");
    s.punch("2024-03-12 17:00");
    s.punch("2024-03-13 08:00");
    s.punch("2024-03-13 19:00");
    const TopSonucRow before = s.run("2024-03-01", "2024-03-31").totals.at(0);
    EXPECT_EQ(before.Norsa, 20 * 480 + 420);
    EXPECT_EQ(before.Eksa, 60);
    EXPECT_EQ(before.Fz[0], 120);
    EXPECT_EQ(before.GecKal, 60);

    s.settings().Shift = AyarlarRecord::MonthlyCompletion;
    const TopSonucRow after = s.run("2024-03-01", "2024-03-31").totals.at(0);
    EXPECT_EQ(after.Norsa, 21 * 480);
    EXPECT_EQ(after.Eksa, 0);
    EXPECT_EQ(after.Fz[0], 60);
}

TEST(PersonComputation, EmptyRangeAfterLeavingGivesNothing)
{
    S s;
    s.person.person.BITIS = S::at("2024-02-20");
    bool completed = false;
    const CollectingSink out = s.run("2024-03-01", "2024-03-31", {}, &completed);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(out.rows.empty());
    EXPECT_TRUE(out.totals.empty());
}

TEST(PersonComputation, StoppingEndsAtOnceWithoutTotals)
{
    S s;
    workWeekdays(s, "2024-03-01", "2024-03-31");
    int checks = 0;
    bool completed = true;
    // Ten warm-up days, then stop on the fifth day of the range.
    const CollectingSink out = s.run("2024-03-01", "2024-03-31", [&checks] { return ++checks > 10 + 4 + 3; },
                                     &completed);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(out.totals.empty());
    ASSERT_FALSE(out.rows.empty());
    EXPECT_LT(out.rows.back().BasTarih, S::at("2024-03-05"));
}

TEST(PersonComputation, RowsCarryThePersonAndThePunchesAsStored)
{
    S s;
    s.punch("2024-03-05 07:55:31", 0, 0, 10);
    s.punch("2024-03-05 17:06:02");
    const auto rows = s.day("2024-03-05");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Sicil, 101);
    EXPECT_EQ(rows[0].AdSoyad, QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(rows[0].SICILNO, QStringLiteral("S-101"));
    EXPECT_EQ(rows[0].Giris, S::at("2024-03-05 07:55:31"));
    EXPECT_EQ(rows[0].Cikis, S::at("2024-03-05 17:06:02"));
    EXPECT_EQ(rows[0].BasTarih, S::at("2024-03-05"));
    EXPECT_EQ(rows[0].Gun, 2);
    EXPECT_EQ(rows[0].GIRDUZ, 10);
    EXPECT_EQ(rows[0].CIKDUZ, 0);
}

} // namespace
