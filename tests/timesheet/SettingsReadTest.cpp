#include "definitions/SettingsPacking.h"
#include "timesheet/AyarlarRecord.h"

#include <gtest/gtest.h>

using namespace SettingsPacking;

// What the settings window stores is what the computation reads: every
// packed part goes through the same decoding.
TEST(SettingsRead, TheComputationReadsWhatTheSettingsWindowStores)
{
    struct Case
    {
        int entry, exit, rule, hours;
        bool sskAlways, sskMonth;
        int sskDays;
        bool aOn;
        int a;
        bool bOn;
        int b;
    };
    const Case cases[] = {
        {15, 15, NormalHours, 45, false, true, 30, false, 2, false, 10},
        {30, 60, NormalAndOvertimeHours, 99, true, false, 26, true, 3, true, 0},
        {45, 30, Always, 0, true, true, 0, false, 99, true, 99},
        {60, 45, NormalHoursAndNoAbsence, 7, false, false, 99, true, 0, false, 5},
    };
    for (const Case &c : cases) {
        Unpacked typed = decode({});
        typed.lastEntryStep = c.entry;
        typed.lastExitStep = c.exit;
        typed.restDayRule = c.rule;
        typed.restDayHours = c.hours;
        typed.sskAlways = c.sskAlways;
        typed.sskMonthDays = c.sskMonth;
        typed.sskDays = c.sskDays;
        typed.visitAOn = c.aOn;
        typed.visitA = c.a;
        typed.visitBOn = c.bOn;
        typed.visitB = c.b;
        const Packed stored = encode(typed);

        AyarlarRecord read;
        read.GirCikTol = stored.GirCikTol;
        read.HHT = stored.HHT;
        read.SSKGun = stored.SSKGun;
        read.ViziteRaporTumu = stored.ViziteRaporTumu;
        SCOPED_TRACE(stored.HHT);
        EXPECT_EQ(read.entryStep(), c.entry);
        EXPECT_EQ(read.exitStep(), c.exit);
        EXPECT_EQ(read.restDay().rule, c.rule);
        EXPECT_EQ(read.restDay().hours, c.hours);
        EXPECT_EQ(read.insuredDays().always, c.sskAlways);
        EXPECT_EQ(read.insuredDays().monthDays, c.sskMonth);
        EXPECT_EQ(read.insuredDays().days, c.sskDays);
        EXPECT_EQ(read.sickVisit().aOn, c.aOn);
        EXPECT_EQ(read.sickVisit().a, c.a);
        EXPECT_EQ(read.sickVisit().bOn, c.bOn);
        EXPECT_EQ(read.sickVisit().b, c.b);
    }
}

TEST(SettingsRead, TheOptionBitsAreTheSettingsWindowsBits)
{
    AyarlarRecord read;
    read.Secenekler = encode(newRecordValues(decode({}))).Secenekler;
    EXPECT_TRUE(read.option(AyarlarRecord::LastRounding));
    EXPECT_TRUE(read.option(AyarlarRecord::FirstRestDayAfterHiring));
    EXPECT_FALSE(read.option(AyarlarRecord::DayRounding));
    read.Shift = MonthlyCompletion;
    EXPECT_TRUE(read.completion(AyarlarRecord::MonthlyCompletion));
    EXPECT_FALSE(read.completion(AyarlarRecord::DailyCompletion));
}
