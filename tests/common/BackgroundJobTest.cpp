#include "common/BackgroundJob.h"
#include "common/VeskError.h"

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {
// The text ended() carried, or "(none)" when it did not come.
QString endedText(BackgroundJob &job, QSignalSpy &spy)
{
    if (spy.isEmpty() && !spy.wait(10000))
        return QStringLiteral("(none)");
    EXPECT_FALSE(job.isRunning());
    return spy.takeFirst().at(0).toString();
}
} // namespace

TEST(BackgroundJobTest, anErrorOfTheWorkBecomesTheUsersMessage)
{
    struct Case
    {
        std::function<void()> fail;
        QString expected;
    };
    const QList<Case> cases{
        {[] {}, QString()},
        {[] { throw VeskError(QStringLiteral("Tablo açılamadı: Kayıtlar")); }, QStringLiteral("Tablo açılamadı: Kayıtlar")},
        // Library texts are UTF-8, as ours.
        {[] { throw std::runtime_error("dosya yok: Çıkış"); },
         QStringLiteral("İşlem beklenmeyen bir hatayla yarıda kaldı: dosya yok: Çıkış")},
        {[] { throw 42; }, QStringLiteral("İşlem bilinmeyen bir hatayla yarıda kaldı.")},
    };
    BackgroundJob job;
    QSignalSpy ended(&job, &BackgroundJob::ended);
    for (const Case &c : cases) {
        ASSERT_TRUE(job.start([&c](Progress &) { c.fail(); }));
        EXPECT_TRUE(job.isRunning());
        EXPECT_EQ(endedText(job, ended), c.expected);
        EXPECT_FALSE(job.wasStopped());
    }
}

TEST(BackgroundJobTest, oneRunAtATimeAndAStopIsNoFailure)
{
    BackgroundJob job;
    QSignalSpy ended(&job, &BackgroundJob::ended);
    std::atomic<bool> sawStop{false};
    ASSERT_TRUE(job.start([&sawStop](Progress &progress) {
        while (!progress.isCancelled())
            QThread::msleep(1);
        sawStop = true;
        throw VeskError(QStringLiteral("durdu"));
    }));
    EXPECT_FALSE(job.start([](Progress &) {}));
    job.cancel();
    EXPECT_EQ(endedText(job, ended), QString());
    EXPECT_TRUE(sawStop);
    EXPECT_TRUE(job.wasStopped());
    // The next run starts afresh: not cancelled, not stopped.
    ASSERT_TRUE(job.start([](Progress &progress) { progress.setPercent(progress.isCancelled() ? 1 : 100); }));
    EXPECT_EQ(endedText(job, ended), QString());
    EXPECT_EQ(job.progress().percent(), 100);
    EXPECT_FALSE(job.wasStopped());
}

TEST(BackgroundJobTest, goingAwayStopsTheWorkAndWaitsForIt)
{
    std::atomic<int> state{0}; // 1 running, 2 returned
    {
        BackgroundJob job;
        ASSERT_TRUE(job.start([&state](Progress &progress) {
            state = 1;
            while (!progress.isCancelled())
                QThread::msleep(1);
            QThread::msleep(50);
            state = 2;
        }));
        while (state == 0)
            QThread::msleep(1);
    }
    EXPECT_EQ(state, 2);
}
