// Hand-checked leave: leave before and after a worked pair, whole-shift
// leave on days without punches, the kinds of day a leave keeps or turns
// into leave days, the sick-visit conversion and the leave totals.
// Shift 1: 08:00-17:00, meal 12:00-13:00, plan 480; Saturday contractual
// holiday, Sunday rest day. 2024-03-05 is a Tuesday.
#include "ScenarioCase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = TimesheetScenario;

constexpr int Pair = 50;
constexpr int Working = 256;
constexpr int LeaveDay = 7;
constexpr int LeaveDay2 = 1024;

const std::vector<ScenarioCase> &leaveCases()
{
    static const std::vector<ScenarioCase> list = {
        // Pair 10:05-17:00: Cal 415, in shift 415, meal 60, Normal 355,
        // Eksik 480 - 355 = 125. Gap 08:00-10:05 meets the leave 08:00-10:00
        // for 120 minutes (no meal inside) -> GirisIzin 120, Eksik 5. The
        // late arrival of 125 is cleared by the leave.
        {"LeaveBeforeLatePair",
         [](S &s) {
             addLeaveTypes(s);
             withoutTolerances(s);
             s.leave("2024-03-05 08:00", "2024-03-05 10:00", 1);
             addPair(s, "2024-03-05 10:05", "2024-03-05 17:00");
         },
         "2024-03-05",
         {{.Cal = 415, .Normal = 355, .Yemek = 60, .Eksik = 5, .SSK = 1, .GirisIzin = 120, .GirisIzinTip = 1,
           .GunTip = Pair, .GunTip2 = Working}}},
        // 08:05 snaps to 08:00 (GirTol+ 10): no gap, nothing missing, so no
        // leave is counted; the leave still lies on the shift: GUNTIP3.
        {"SnappedPairLeavesNoGap",
         [](S &s) {
             addLeaveTypes(s);
             s.leave("2024-03-05 08:00", "2024-03-05 10:00", 1);
             addPair(s, "2024-03-05 08:05", "2024-03-05 17:00");
         },
         "2024-03-05",
         {{.Cal = 540, .Normal = 480, .Yemek = 60, .SSK = 1, .GUNTIP3 = 1, .GunTip = Pair, .GunTip2 = Working}}},
        // 08:00-15:00: Normal 360, Eksik 120; gap 15:00-17:00 meets the
        // leave 15:00-17:00 for 120 -> CikisIzin 120, no early leaving.
        {"LeaveAfterEarlyExit",
         [](S &s) {
             addLeaveTypes(s);
             withoutTolerances(s);
             s.leave("2024-03-05 15:00", "2024-03-05 17:00", 5);
             addPair(s, "2024-03-05 08:00", "2024-03-05 15:00");
         },
         "2024-03-05",
         {{.Cal = 420, .Normal = 360, .Yemek = 60, .SSK = 1, .CikisIzin = 120, .CikisIzinTip = 5, .GunTip = Pair,
           .GunTip2 = Working}}},
        // 14:00-17:00: Normal 180, Eksik 300; gap 08:00-14:00 meets the leave
        // for 360, less the meal 12:00-13:00 inside it -> 300.
        {"LeaveOverTheMealLosesTheMeal",
         [](S &s) {
             addLeaveTypes(s);
             withoutTolerances(s);
             s.leave("2024-03-05 08:00", "2024-03-05 14:00", 1);
             addPair(s, "2024-03-05 14:00", "2024-03-05 17:00");
         },
         "2024-03-05",
         {{.Cal = 180, .Normal = 180, .SSK = 1, .GirisIzin = 300, .GirisIzinTip = 1, .GunTip = Pair,
           .GunTip2 = Working}}},
        // Pair 1 08:00-10:00 (Normal 120, Eksik 360): the gap 10:00-11:00 up
        // to the next in punch takes the leave, 60, and consumes it up to
        // 11:00. Pair 2 11:00-17:00 (Normal 300, Eksik 180) finds it used
        // up. Day: 480 - (120 + 60) - 300 = 0 missing.
        {"LeaveBetweenTwoPairsCountsOnce",
         [](S &s) {
             addLeaveTypes(s);
             withoutTolerances(s);
             s.leave("2024-03-05 10:00", "2024-03-05 11:00", 1);
             addPair(s, "2024-03-05 08:00", "2024-03-05 10:00");
             addPair(s, "2024-03-05 11:00", "2024-03-05 17:00");
         },
         "2024-03-05",
         {{.Cal = 120, .Normal = 120, .SSK = 1, .CikisIzin = 60, .CikisIzinTip = 1, .GunTip = Pair, .GunTip2 = Working},
          {.Cal = 360, .Normal = 300, .Yemek = 60, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        // 10:00-15:00: Normal 240, Eksik 240; 120 before and 120 after, both
        // balancing leave: DenkIzinSaat is the later 120, not 240.
        {"BalancingLeaveIsAssignedNotAdded",
         [](S &s) {
             addLeaveTypes(s);
             withoutTolerances(s);
             s.leave("2024-03-05 08:00", "2024-03-05 10:00", 6);
             s.leave("2024-03-05 15:00", "2024-03-05 17:00", 6);
             addPair(s, "2024-03-05 10:00", "2024-03-05 15:00");
         },
         "2024-03-05",
         {{.Cal = 300, .Normal = 240, .Yemek = 60, .SSK = 1, .GirisIzin = 120, .GirisIzinTip = 6, .CikisIzin = 120,
           .CikisIzinTip = 6, .DenkIzinSaat = 120, .GunTip = Pair, .GunTip2 = Working}}},

        // Days without punches. A whole day's leave: 540 on the shift less
        // the meal = 480 = P.
        {"PaidLeaveDay",
         [](S &s) {
             addLeaveTypes(s);
             s.leave("2024-03-05 08:00", "2024-03-05 17:00", 1);
         },
         "2024-03-05",
         {{.SSK = 1, .GirisIzin = 480, .GirisIzinTip = 1, .IzinGun = 1, .GunTip = LeaveDay, .GunTip2 = LeaveDay2}}},
        {"UnpaidLeaveDayIsNotInsured",
         [](S &s) {
             addLeaveTypes(s);
             s.leave("2024-03-05 00:00", "2024-03-05 23:59", 2);
         },
         "2024-03-05",
         {{.GirisIzin = 480, .GirisIzinTip = 2, .IzinGun = 1, .GunTip = LeaveDay, .GunTip2 = LeaveDay2}}},
        // 08:00-12:00 covers 240 of 480: a leave row with 240 still missing
        // and no whole leave day; not absent.
        {"PartLeaveOnDayWithoutPunches",
         [](S &s) {
             addLeaveTypes(s);
             s.leave("2024-03-05 08:00", "2024-03-05 12:00", 1);
         },
         "2024-03-05",
         {{.Eksik = 240, .SSK = 1, .GirisIzin = 240, .GirisIzinTip = 1, .GunTip = LeaveDay, .GunTip2 = LeaveDay2}}},
        {"RestDayInsideUnpaidLeaveBecomesLeaveDay",
         [](S &s) {
             addLeaveTypes(s);
             s.leave("2024-03-04 08:00", "2024-03-12 17:00", 2);
         },
         "2024-03-10",
         {{.GirisIzin = 480, .GirisIzinTip = 2, .IzinGun = 1, .GunTip = LeaveDay, .GunTip2 = LeaveDay2}}},
        // Without a settings record the rest day is not earned; the annual
        // leave keeps it a rest day and makes it insured.
        {"RestDayInsideAnnualLeaveStaysRestDay",
         [](S &s) {
             addLeaveTypes(s);
             s.leave("2024-03-04 08:00", "2024-03-12 17:00", 5);
         },
         "2024-03-10", {{.SSK = 1, .GunTip = 3, .GunTip2 = 64}}},
        // 08:00-12:00 is less than the shift: the rest day is untouched.
        {"ShortLeaveOnRestDayChangesNothing",
         [](S &s) {
             addLeaveTypes(s);
             s.leave("2024-03-10 08:00", "2024-03-10 12:00", 2);
         },
         "2024-03-10", {{.GunTip = 3, .GunTip2 = 64}}},
        {"HolidayInsideUnpaidLeaveBecomesLeaveDay",
         [](S &s) {
             addLeaveTypes(s);
             s.holiday("2024-04-23", 0);
             s.leave("2024-04-22 08:00", "2024-04-24 17:00", 2);
         },
         "2024-04-23",
         {{.GirisIzin = 480, .GirisIzinTip = 2, .IzinGun = 1, .GunTip = LeaveDay, .GunTip2 = LeaveDay2}}},
        {"HolidayInsideAnnualLeaveStaysHoliday",
         [](S &s) {
             addLeaveTypes(s);
             s.holiday("2024-04-23", 0);
             s.leave("2024-04-22 08:00", "2024-04-24 17:00", 5);
         },
         "2024-04-23", {{.HRTSaat = 480, .HRTGun = 1, .SSK = 1, .GunTip = 1, .GunTip2 = 16}}},
        {"ContractualHolidayInsideUnpaidLeaveBecomesLeaveDay",
         [](S &s) {
             addLeaveTypes(s);
             s.leave("2024-03-04 08:00", "2024-03-12 17:00", 2);
         },
         "2024-03-09",
         {{.GirisIzin = 480, .GirisIzinTip = 2, .IzinGun = 1, .GunTip = LeaveDay, .GunTip2 = LeaveDay2}}},
        {"ContractualHolidayInsideAnnualLeaveStays",
         [](S &s) {
             addLeaveTypes(s);
             s.leave("2024-03-04 08:00", "2024-03-12 17:00", 5);
         },
         "2024-03-09", {{.Tatil1Gun = 1, .SSK = 1, .GunTip = 2, .GunTip2 = 32}}},
        {"BalancingLeaveDayOnContractualHoliday",
         [](S &s) {
             addLeaveTypes(s);
             s.leaveType(6).Tatil1 = false;
             s.leave("2024-03-09 08:00", "2024-03-09 17:00", 6);
         },
         "2024-03-09",
         {{.SSK = 1, .GirisIzin = 480, .GirisIzinTip = 6, .IzinGun = 1, .DenkIzinSaat = 480, .GunTip = LeaveDay,
           .GunTip2 = LeaveDay2}}},
    };
    return list;
}

class LeaveCasesTest : public ::testing::TestWithParam<ScenarioCase>
{
};

TEST_P(LeaveCasesTest, RowsMatchTheHandCheckedColumns)
{
    expectCaseRows(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Leave, LeaveCasesTest, ::testing::ValuesIn(leaveCases()),
                         [](const ::testing::TestParamInfo<ScenarioCase> &info) { return std::string(info.param.name); });

// The leave types written to the rows of the days 2024-03-04 .. 03-08.
std::vector<int> leaveTypesOfWeek(const CollectingSink &sink)
{
    std::vector<int> tips;
    for (const SonucRow &r : sink.rows)
        tips.push_back(r.GirisIzinTip);
    return tips;
}

// A sick-visit leave over a whole working week, Monday 4th to Friday 8th.
CollectingSink sickWeek(int viziteRaporTumu, bool withReportType = true)
{
    S s;
    addLeaveTypes(s);
    if (!withReportType)
        s.leaveType(3).Tip = 2;
    s.settings().ViziteRaporTumu = viziteRaporTumu;
    s.leave("2024-03-04 08:00", "2024-03-08 17:00", 4);
    return s.run("2024-03-04", "2024-03-08");
}

TEST(SickVisitConversion, BRuleAt3TurnsAFiveDayVisitIntoReportOnEveryDay)
{
    // 8 - 4 = 4 days > 3: converted when first found, on Monday.
    const CollectingSink sink = sickWeek(20000 + 3);
    EXPECT_EQ(leaveTypesOfWeek(sink), (std::vector<int>{3, 3, 3, 3, 3}));
    ASSERT_EQ(sink.totals.size(), 1u);
    EXPECT_EQ(sink.totals[0].IzGunRapor, 5);
    EXPECT_EQ(sink.totals[0].IzSaatRapor, 5 * 480);
    EXPECT_EQ(sink.totals[0].IzGunVizite, 0);
}

TEST(SickVisitConversion, BRuleAt4KeepsTheVisit)
{
    // 4 > 4 fails for a whole-shift leave.
    const CollectingSink sink = sickWeek(20000 + 4);
    EXPECT_EQ(leaveTypesOfWeek(sink), (std::vector<int>{4, 4, 4, 4, 4}));
    EXPECT_EQ(sink.totals[0].IzGunVizite, 5);
    EXPECT_EQ(sink.totals[0].IzSaatVizite, 5 * 480);
}

TEST(SickVisitConversion, ARuleAt2KeepsTwoVisitDaysThenReport)
{
    // Days since the start: 0, 1 stay visit; 2 >= 2 converts, and the
    // entry stays converted.
    const CollectingSink sink = sickWeek(10000 + 2 * 100);
    EXPECT_EQ(leaveTypesOfWeek(sink), (std::vector<int>{4, 4, 3, 3, 3}));
    EXPECT_EQ(sink.totals[0].IzGunVizite, 2);
    EXPECT_EQ(sink.totals[0].IzGunRapor, 3);
    EXPECT_EQ(sink.totals[0].IzSaatRapor, 3 * 480);
}

TEST(SickVisitConversion, RulesThatAreOffDoNothing)
{
    // A and B packed but neither switched on.
    EXPECT_EQ(leaveTypesOfWeek(sickWeek(2 * 100 + 3)), (std::vector<int>{4, 4, 4, 4, 4}));
}

TEST(SickVisitConversion, WithoutAReportTypeNothingIsConverted)
{
    EXPECT_EQ(leaveTypesOfWeek(sickWeek(20000 + 3, false)), (std::vector<int>{4, 4, 4, 4, 4}));
}

TEST(SickVisitConversion, AfterAPairTheBRuleCountsTheBoundaryDay)
{
    // Pair 08:00-15:00 on the 4th; the visit 4th 15:00 .. 6th 17:00 is met
    // after the pair (120 minutes). Its start moves to the 4th 17:00:
    // 6 - 4 = 2 >= 2 converts. The 5th (whole shift) keeps the report type.
    S s;
    addLeaveTypes(s);
    withoutTolerances(s);
    s.settings().ViziteRaporTumu = 20000 + 2;
    s.leave("2024-03-04 15:00", "2024-03-06 17:00", 4);
    addPair(s, "2024-03-04 08:00", "2024-03-04 15:00");
    const CollectingSink sink = s.run("2024-03-04", "2024-03-05");
    ASSERT_EQ(sink.rows.size(), 2u);
    EXPECT_EQ(sink.rows[0].CikisIzin, 120);
    EXPECT_EQ(sink.rows[0].CikisIzinTip, 3);
    EXPECT_EQ(sink.rows[1].GirisIzinTip, 3);
    EXPECT_EQ(sink.rows[1].GirisIzin, 480);
}

TEST(SickVisitConversion, OverAWholeShiftTheBRuleIsStrict)
{
    // 7 - 5 = 2 > 2 fails: the same span stays a visit on a day without punches.
    S s;
    addLeaveTypes(s);
    s.settings().ViziteRaporTumu = 20000 + 2;
    s.leave("2024-03-05 08:00", "2024-03-07 17:00", 4);
    const CollectingSink sink = s.run("2024-03-05", "2024-03-05");
    ASSERT_EQ(sink.rows.size(), 1u);
    EXPECT_EQ(sink.rows[0].GirisIzinTip, 4);
}

TEST(LeaveTotals, CountOnlyFromTheRangeStart)
{
    // Annual leave Friday 1st .. Friday 8th; the run starts on Monday 4th:
    // the 1st is a warm-up day and is not counted; Saturday and Sunday stay
    // what they are. Counted: Monday-Friday, 5 days of 480.
    S s;
    addLeaveTypes(s);
    s.leave("2024-03-01 08:00", "2024-03-08 17:00", 5);
    const CollectingSink sink = s.run("2024-03-04", "2024-03-08");
    ASSERT_EQ(sink.totals.size(), 1u);
    EXPECT_EQ(sink.totals[0].IzGunYillik, 5);
    EXPECT_EQ(sink.totals[0].IzSaatYillik, 2400);
    EXPECT_EQ(sink.totals[0].IzinGun, 5);
    EXPECT_EQ(sink.totals[0].GirisIzin, 2400);
}

TEST(LeaveTotals, LeaveAtAPairCountsMinutesByType)
{
    // The 120 minutes before a 10:00 arrival go to the paid type; no whole
    // day (the minutes are below the plan).
    S s;
    addLeaveTypes(s);
    withoutTolerances(s);
    s.leave("2024-03-05 08:00", "2024-03-05 10:00", 1);
    addPair(s, "2024-03-05 10:00", "2024-03-05 17:00");
    const CollectingSink sink = s.run("2024-03-05", "2024-03-05");
    ASSERT_EQ(sink.totals.size(), 1u);
    EXPECT_EQ(sink.totals[0].IzSaatUcretli, 120);
    EXPECT_EQ(sink.totals[0].IzGunUcretli, 0);
    EXPECT_EQ(sink.totals[0].GirisIzin, 120);
}

// A week Monday 4th .. Sunday 10th worked 08:00-17:00 on Monday, Wednesday
// to Friday and 10:00-17:00 on Tuesday, with two hours of leave before the
// Tuesday arrival. Rest-day rule 4: no absent day and no blocking leave.
SonucRow restDayAfterLeaveOf(int leaveType)
{
    S s;
    addLeaveTypes(s);
    withoutTolerances(s);
    s.settings().HHT = 400;
    s.leave("2024-03-05 08:00", "2024-03-05 10:00", leaveType);
    for (const char *day : {"2024-03-04", "2024-03-06", "2024-03-07", "2024-03-08"})
        addPair(s, (std::string(day) + " 08:00").c_str(), (std::string(day) + " 17:00").c_str());
    addPair(s, "2024-03-05 10:00", "2024-03-05 17:00");
    const CollectingSink sink = s.run("2024-03-04", "2024-03-10");
    const std::vector<SonucRow> sunday = sink.rowsOf("2024-03-10");
    return sunday.empty() ? SonucRow() : sunday.front();
}

TEST(LeaveAndRestDay, LeaveThatKeepsTheRestDayDoesNotBlockIt)
{
    const SonucRow sunday = restDayAfterLeaveOf(1);
    EXPECT_EQ(sunday.GunTip, 3);
    EXPECT_EQ(sunday.HHTGun, 1);
    EXPECT_EQ(sunday.HHTSaat, 450);
    EXPECT_EQ(sunday.SSK, 1);
}

TEST(LeaveAndRestDay, TwoHoursOfUnpaidLeaveCostTheRestDay)
{
    const SonucRow sunday = restDayAfterLeaveOf(2);
    EXPECT_EQ(sunday.GunTip, 3);
    EXPECT_EQ(sunday.HHTGun, 0);
    EXPECT_EQ(sunday.HHTSaat, 0);
    EXPECT_EQ(sunday.SSK, 0);
}

} // namespace
