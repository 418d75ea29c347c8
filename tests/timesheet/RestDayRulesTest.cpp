// The weekly rest day under each entitlement rule: the 45-hour boundary of
// rule 1 and the first rest day after hiring (settings bit 16).
#include "ScenarioCase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = TimesheetScenario;

struct HiringCase
{
    int rule;
    bool hiringBit;
    bool earned;
};

void PrintTo(const HiringCase &c, std::ostream *os)
{
    *os << "rule " << c.rule << (c.hiringBit ? " with" : " without") << " the hiring bit";
}

class HiredOnThursday : public ::testing::TestWithParam<HiringCase>
{
};

// Hired on Thursday 2024-03-07, no punches at all: Thursday and Friday are
// absent, nothing counts towards 45 hours. Sunday the 10th is 3 days after
// hiring (0 <= 3 <= 5), so the hiring flag holds when bit 16 is on.
TEST_P(HiredOnThursday, SundayIsEarnedOnlyThroughTheHiringFlag)
{
    const HiringCase c = GetParam();
    S s;
    s.person.person.BASLANGIC = S::at("2024-03-07");
    s.settings().HHT = c.rule * 100 + 45;
    s.settings().Secenekler = c.hiringBit ? AyarlarRecord::FirstRestDayAfterHiring : 0;
    const CollectingSink sink = s.run("2024-03-01", "2024-03-10");
    ASSERT_EQ(sink.rows.size(), 4u); // Thursday .. Sunday: the range starts at hiring
    const SonucRow &sunday = sink.rows.back();
    ASSERT_EQ(sunday.BasTarih, S::at("2024-03-10"));
    ExpectedRow want{.GunTip = 3, .GunTip2 = 64};
    if (c.earned)
        want = {.HHTSaat = 450, .HHTGun = 1, .SSK = 1, .GunTip = 3, .GunTip2 = 64};
    const QString diff = differences(sunday, want);
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rules, HiredOnThursday,
                         ::testing::Values(HiringCase{1, true, true}, HiringCase{2, true, true},
                                           HiringCase{4, true, true}, HiringCase{8, true, true},
                                           HiringCase{16, true, true}, HiringCase{32, true, false},
                                           HiringCase{1, false, false}, HiringCase{2, false, false},
                                           HiringCase{4, false, false}, HiringCase{8, false, false},
                                           HiringCase{16, false, true}, HiringCase{32, false, false}));

// Monday 4th - Friday 8th 08:00-17:00 (480 normal each, 2400) and Saturday
// 9th worked as an ordinary day (no contractual holiday): 08:00-14:00 gives
// 360 in the shift less the 60 meal = 300 -> 2700 minutes = 45 hours;
// 08:00-13:59 gives 299 -> 2699.
SonucRow sundayAfterSaturdayUntil(const char *saturdayOut)
{
    S s;
    s.shift(1).Tatil1 = 0;
    s.settings().HHT = 145;
    for (const char *day : {"2024-03-04", "2024-03-05", "2024-03-06", "2024-03-07", "2024-03-08"})
        addPair(s, (std::string(day) + " 08:00").c_str(), (std::string(day) + " 17:00").c_str());
    addPair(s, "2024-03-09 08:00", saturdayOut);
    const std::vector<SonucRow> rows = s.run("2024-03-04", "2024-03-10").rowsOf("2024-03-10");
    return rows.empty() ? SonucRow() : rows.front();
}

TEST(RestDayRule1, FortyFiveHoursEarnTheRestDay)
{
    const SonucRow sunday = sundayAfterSaturdayUntil("2024-03-09 14:00");
    const QString diff =
        differences(sunday, {.HHTSaat = 450, .HHTGun = 1, .SSK = 1, .GunTip = 3, .GunTip2 = 64});
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
}

TEST(RestDayRule1, OneMinuteLessDoesNot)
{
    const SonucRow sunday = sundayAfterSaturdayUntil("2024-03-09 13:59");
    const QString diff = differences(sunday, {.GunTip = 3, .GunTip2 = 64});
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
}

} // namespace
