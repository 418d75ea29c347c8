#include "settings/ProgramSettings.h"
#include "backup/BackupSchedule.h"
#include "backup/BackupScheduler.h"
#include "common/Clock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

Moment at(int y, int m, int d, int h = 10, int min = 0)
{
    return Moment::fromDateTime(QDate(y, m, d), QTime(h, min));
}

ProgramSettings settingsFor(int yedekTuru, Moment sonYedek)
{
    ProgramSettings s;
    s.yedekAktif = 1;
    s.yedekTuru = yedekTuru;
    s.sonYedek = sonYedek;
    return s;
}

using SA = BackupSchedule::StartAction;

} // namespace

// 2024-05-13 is a Monday; HaftaGunu counts 0 = Sunday … 6 = Saturday.
TEST(BackupSchedule, StartRules)
{
    struct Case
    {
        const char *what;
        int yedekTuru;
        int haftaGunu;
        int ayGunu;
        Moment sonYedek;
        Moment now;
        SA expected;
    };
    const Case cases[] = {
        {"weekly Monday, 9 days since, today Wednesday", 2, 1, 0, at(2024, 5, 6), at(2024, 5, 15), SA::BackUp},
        {"weekly Monday, 7 days since, today Wednesday", 2, 1, 0, at(2024, 5, 8), at(2024, 5, 15), SA::None},
        {"weekly Monday, 8 days since, today Wednesday", 2, 1, 0, at(2024, 5, 7, 23), at(2024, 5, 15, 0, 5), SA::BackUp},
        {"weekly Monday, 3 days since, today Monday", 2, 1, 0, at(2024, 5, 10), at(2024, 5, 13), SA::BackUp},
        {"weekly Monday, backed up this morning", 2, 1, 0, at(2024, 5, 13, 8), at(2024, 5, 13, 9), SA::None},
        {"weekly, never backed up", 2, 1, 0, Moment(), at(2024, 5, 15), SA::BackUp},
        {"weekly Sunday, today Sunday", 2, 0, 0, at(2024, 5, 17), at(2024, 5, 19), SA::BackUp},
        {"monthly day 1, today the 1st, backed up today", 4, 0, 0, at(2024, 6, 1, 7), at(2024, 6, 1, 9), SA::None},
        {"monthly day 1, today the 1st, last on the 30th", 4, 0, 0, at(2024, 5, 30), at(2024, 6, 1), SA::BackUp},
        {"monthly day 1, 31 days since, today the 2nd", 4, 0, 0, at(2024, 5, 2), at(2024, 6, 2), SA::None},
        {"monthly day 1, 32 days since", 4, 0, 0, at(2024, 5, 1), at(2024, 6, 2), SA::BackUp},
        {"monthly day 31 in a 30-day month waits for 32 days", 4, 0, 30, at(2024, 5, 31), at(2024, 6, 30), SA::None},
        {"daily starts the timer", 1, 0, 0, Moment(), at(2024, 5, 15), SA::StartDailyTimer},
        {"daily wins over weekly", 3, 3, 0, Moment(), at(2024, 5, 15), SA::StartDailyTimer},
        {"weekly wins over monthly", 6, 1, 14, at(2024, 5, 14), at(2024, 5, 15), SA::None},
        {"nothing chosen", 0, 0, 0, Moment(), at(2024, 5, 15), SA::None},
    };
    for (const Case &c : cases) {
        ProgramSettings s = settingsFor(c.yedekTuru, c.sonYedek);
        s.haftaGunu = c.haftaGunu;
        s.ayGunu = c.ayGunu;
        EXPECT_EQ(BackupSchedule::atStart(s, c.now), c.expected) << c.what;
        s.yedekAktif = 0;
        EXPECT_EQ(BackupSchedule::atStart(s, c.now), SA::None) << c.what << " (switched off)";
    }
}

TEST(BackupSchedule, DailyTick)
{
    using TA = BackupSchedule::TickAction;
    ProgramSettings s = settingsFor(1, at(2024, 5, 14, 8, 1));
    s.saat = QTime(8, 0);
    EXPECT_EQ(BackupSchedule::dailyTick(s, at(2024, 5, 15, 9, 30), false), TA::BackUp);
    EXPECT_EQ(BackupSchedule::dailyTick(s, at(2024, 5, 15, 8, 0), false), TA::BackUp);
    EXPECT_EQ(BackupSchedule::dailyTick(s, at(2024, 5, 15, 7, 59), false), TA::NotDue);
    EXPECT_EQ(BackupSchedule::dailyTick(s, at(2024, 5, 15, 9, 30), true), TA::RetrySoon);
    // Backed up today already: nothing until tomorrow.
    s.sonYedek = at(2024, 5, 15, 8, 0);
    EXPECT_EQ(BackupSchedule::dailyTick(s, at(2024, 5, 15, 23, 59), false), TA::NotDue);
    EXPECT_EQ(BackupSchedule::dailyTick(s, at(2024, 5, 16, 8, 0), false), TA::BackUp);
}

TEST(BackupScheduler, DailyTimerTriesOncePerRun)
{
    ProgramSettings s = settingsFor(1, at(2024, 5, 14, 8, 0));
    s.saat = QTime(8, 0);
    FixedClock clock(at(2024, 5, 15, 7, 59));
    bool blocked = false;
    BackupScheduler scheduler(s, clock, [&] { return blocked; });
    QSignalSpy due(&scheduler, &BackupScheduler::backupDue);

    EXPECT_FALSE(scheduler.start());
    ASSERT_TRUE(scheduler.hasDailyTimer());
    EXPECT_EQ(scheduler.dailyTimer()->interval(), 20000);
    EXPECT_TRUE(scheduler.dailyTimer()->isActive());

    scheduler.dailyTimerFired(); // 07:59: not yet
    EXPECT_TRUE(scheduler.dailyTimer()->isActive());
    EXPECT_EQ(scheduler.dailyTimer()->interval(), 20000);

    clock.set(at(2024, 5, 15, 9, 30));
    blocked = true; // a modal window is open
    scheduler.dailyTimerFired();
    EXPECT_TRUE(scheduler.dailyTimer()->isActive());
    EXPECT_EQ(scheduler.dailyTimer()->interval(), 1000);
    EXPECT_EQ(due.count(), 0);

    blocked = false;
    scheduler.dailyTimerFired();
    EXPECT_EQ(due.count(), 1);
    EXPECT_FALSE(scheduler.dailyTimer()->isActive());
}

TEST(BackupScheduler, SettingsDialogDropsOrStartsTheTimer)
{
    ProgramSettings s = settingsFor(1, Moment());
    FixedClock clock(at(2024, 5, 15));
    BackupScheduler scheduler(s, clock, {});
    scheduler.start();
    ASSERT_TRUE(scheduler.hasDailyTimer());

    s.yedekAktif = 0;
    scheduler.settingsChanged();
    EXPECT_FALSE(scheduler.hasDailyTimer());

    s.yedekAktif = 1;
    s.yedekTuru = 2;
    scheduler.settingsChanged();
    EXPECT_FALSE(scheduler.hasDailyTimer());

    s.yedekTuru = 1;
    scheduler.settingsChanged();
    ASSERT_TRUE(scheduler.hasDailyTimer());
    EXPECT_TRUE(scheduler.dailyTimer()->isActive());

    scheduler.pause();
    EXPECT_FALSE(scheduler.dailyTimer()->isActive());
    scheduler.resume();
    EXPECT_TRUE(scheduler.dailyTimer()->isActive());
}

TEST(BackupScheduler, WeeklyDueAtStartStartsNoTimer)
{
    ProgramSettings s = settingsFor(2, at(2024, 5, 6));
    s.haftaGunu = 1;
    FixedClock clock(at(2024, 5, 15));
    BackupScheduler scheduler(s, clock, {});
    EXPECT_TRUE(scheduler.start());
    EXPECT_FALSE(scheduler.hasDailyTimer());
}
