// Overtime from a pair whose unsnapped in time carries seconds: the worked
// minutes drop the seconds of the whole span, the minutes inside the shift
// drop them from each time, so the difference must not go below 0.
#include "ScenarioCase.h"

#include <gtest/gtest.h>

namespace {

using S = TimesheetScenario;

constexpr int Pair = 50;
constexpr int Working = 256;

// The day shift lengthened to 08:00-18:00 (plan 540 minutes less the hour of meal).
void tenHourShift(S &s)
{
    s.shift(1).BitMesai = S::time("18:00");
}

// Tuesday 5 March 2024: an ordinary working day.
const std::vector<ScenarioCase> &cases()
{
    static const std::vector<ScenarioCase> list = {
        // 08:38:36-18:00 is 561 min 24 s worked, 562 minutes inside the
        // shift (08:38-18:00): no overtime, not -1.
        {"SecondsOnTheInTimeEndingAtTheShiftEnd",
         [](S &s) {
             tenHourShift(s);
             addPair(s, "2024-03-05 08:38:36", "2024-03-05 18:00");
         },
         "2024-03-05",
         {{.Cal = 561, .Normal = 502, .Yemek = 60, .Eksik = 38, .GecKal = 38, .SSK = 1, .GunTip = Pair,
           .GunTip2 = Working}}},
        // Ending inside the shift, past the out tolerance: 531 worked, 532 inside.
        {"SecondsOnTheInTimeEndingInsideTheShift",
         [](S &s) {
             tenHourShift(s);
             addPair(s, "2024-03-05 08:38:36", "2024-03-05 17:30");
         },
         "2024-03-05",
         {{.Cal = 531, .Normal = 472, .Yemek = 60, .Eksik = 68, .ErGit = 30, .GecKal = 38, .SSK = 1, .GunTip = Pair,
           .GunTip2 = Working}}},
        // Normal-day overtime in class 0 ("Bos") is held at 0 the same way.
        {"ClassZeroIsNotNegativeEither",
         [](S &s) {
             tenHourShift(s);
             s.shift(1).NormalFazla = 0;
             addPair(s, "2024-03-05 08:38:36", "2024-03-05 18:00");
         },
         "2024-03-05",
         {{.Cal = 561, .Normal = 502, .Yemek = 60, .Eksik = 38, .GecKal = 38, .SSK = 1, .GunTip = Pair,
           .GunTip2 = Working}}},
        // Approved for balancing: nothing to balance, so 0 and not -1.
        {"BalancingOfTheSamePairMovesNothing",
         [](S &s) {
             tenHourShift(s);
             addPair(s, "2024-03-05 08:38:36", "2024-03-05 18:00", 4);
         },
         "2024-03-05",
         {{.Cal = 561, .Normal = 502, .Yemek = 60, .Eksik = 38, .GecKal = 38, .SSK = 1, .GunTip = Pair,
           .GunTip2 = Working}}},
        // Real overtime after the shift is still counted: 621 worked less
        // 562 inside the shift.
        {"OvertimePastTheShiftEndStaysCounted",
         [](S &s) {
             tenHourShift(s);
             addPair(s, "2024-03-05 08:38:36", "2024-03-05 19:00");
         },
         "2024-03-05",
         {{.Cal = 621, .Normal = 502, .Yemek = 60, .Eksik = 38, .Fazla1 = 59, .GecKal = 38, .SSK = 1, .GunTip = Pair,
           .GunTip2 = Working}}},
    };
    return list;
}

class OvertimeNeverNegative : public testing::TestWithParam<ScenarioCase>
{
};

TEST_P(OvertimeNeverNegative, RowsMatchTheHandCheckedColumns)
{
    expectCaseRows(GetParam());
}

INSTANTIATE_TEST_SUITE_P(SecondsOnUnsnappedTimes, OvertimeNeverNegative, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<ScenarioCase> &info) { return std::string(info.param.name); });

// The period totals of the same day over a week: no class goes below 0 and
// the week's overtime stays 0.
TEST(OvertimeNeverNegativeTotals, AWeekOfSuchDaysTotalsNoOvertime)
{
    S s;
    tenHourShift(s);
    for (const char *day : {"2024-03-04", "2024-03-05", "2024-03-06", "2024-03-07", "2024-03-08"}) {
        const std::string d(day);
        s.punch((d + " 08:38:36").c_str());
        s.punch((d + " 18:00").c_str());
    }
    const CollectingSink sink = s.run("2024-03-04", "2024-03-10");
    ASSERT_EQ(sink.totals.size(), 1u);
    const TopSonucRow &t = sink.totals.front();
    EXPECT_EQ(t.Bos, 0);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(t.Fz[c], 0) << "class " << c + 1;
    EXPECT_EQ(t.Norsa, 5 * 502);
    EXPECT_EQ(t.Eksa, 5 * 38);
}

} // namespace
