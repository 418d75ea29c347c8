#include "timesheet/Grup.h"
#include "timesheet/TimeSpans.h"

#include <gtest/gtest.h>

namespace {

int hm(int h, int m)
{
    return h * 60 + m;
}

struct OverlapCase
{
    int a, b, c, e;
    int expected;
};

TEST(TimeSpans, TimeOfDayOverlap)
{
    const OverlapCase cases[] = {
        {hm(8, 0), hm(17, 0), hm(12, 0), hm(13, 0), 60},   // meal inside a day pair
        {hm(22, 0), hm(5, 30), hm(22, 0), hm(6, 0), 450},  // night pair against night shift
        {hm(22, 0), hm(6, 0), hm(2, 0), hm(2, 30), 30},    // meal after midnight
        {hm(8, 0), hm(17, 0), hm(22, 0), hm(9, 0), 60},    // second span wraps midnight
        {hm(13, 0), hm(16, 30), hm(12, 0), hm(13, 0), -60}, // touching spans do not overlap
        {hm(8, 0), hm(8, 0), hm(8, 0), hm(17, 0), 0},      // empty span
        {hm(18, 0), hm(18, 0), hm(12, 0), hm(13, 0), -1080},
    };
    for (const OverlapCase &c : cases)
        EXPECT_EQ(TimeSpans::timeOfDayOverlap(c.a, c.b, c.c, c.e), c.expected) << c.a << "-" << c.b << " / " << c.c << "-" << c.e;
}

TEST(TimeSpans, ClippedIntersectionNarrowsTheWindowOnlyWhenTheyMeet)
{
    const Moment d = Moment::fromStorageText(QStringLiteral("2024-03-05"));
    Moment w1 = d.addMinutes(hm(12, 0));
    Moment w2 = d.addMinutes(hm(13, 0));
    EXPECT_EQ(TimeSpans::clippedIntersection(d.addMinutes(hm(12, 30)), d.addMinutes(hm(17, 0)), w1, w2), 30);
    EXPECT_EQ(w1, d.addMinutes(hm(12, 30)));
    EXPECT_EQ(w2, d.addMinutes(hm(13, 0)));

    Moment v1 = d.addMinutes(hm(12, 0));
    Moment v2 = d.addMinutes(hm(13, 0));
    EXPECT_EQ(TimeSpans::clippedIntersection(d.addMinutes(hm(13, 0)), d.addMinutes(hm(14, 0)), v1, v2), 0);
    EXPECT_EQ(v1, d.addMinutes(hm(12, 0)));
    // A span that runs backwards meets nothing.
    EXPECT_EQ(TimeSpans::clippedIntersection(d.addMinutes(hm(12, 50)), d.addMinutes(hm(12, 10)), v1, v2), 0);
}

TEST(ShiftDerivation, PlannedAndMealMinutes)
{
    Grup night;
    night.BasMesai = 22 * 3600;
    night.BitMesai = 6 * 3600;
    night.derive();
    EXPECT_EQ(night.Plan, 480);
    EXPECT_EQ(night.MesaiYemek, 0);

    night.BasYemek = 2 * 3600;
    night.BitYemek = 2 * 3600 + 1800;
    night.derive();
    EXPECT_EQ(night.Plan, 450);
    EXPECT_EQ(night.MesaiYemek, 30);

    Grup empty;
    empty.BasMesai = empty.BitMesai = 8 * 3600;
    empty.BasYemek = 12 * 3600;
    empty.BitYemek = 13 * 3600;
    empty.derive();
    EXPECT_EQ(empty.Plan, 0);

    Grup saturday;
    saturday.CmtsBasMes = 8 * 3600;
    saturday.CmtsBitMes = 13 * 3600;
    saturday.derive();
    EXPECT_TRUE(saturday.hasSaturdaySchedule());
    EXPECT_EQ(saturday.CmtsPlan, 300);
}

TEST(ShiftDerivation, PremiumWindowEndingAfterMidnightMovesToTheNextDay)
{
    Grup g;
    g.Prim1Bas = 20 * 3600;
    g.Prim1Bit = 2 * 3600;
    g.Prim2Bas = 17 * 3600;
    g.Prim2Bit = 20 * 3600;
    g.derive();
    EXPECT_EQ(g.Prim1Bit, 26 * 3600);
    EXPECT_EQ(g.Prim2Bit, 20 * 3600);
}

} // namespace
