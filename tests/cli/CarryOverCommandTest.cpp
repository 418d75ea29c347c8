#include "TableChecksum.h"

#include "support/CliRunner.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class CarryOverCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        home = dir.path() + u"/"_s;
        const CliResult demo = runCli({u"demo"_s, u"--home"_s, home, u"--persons"_s, u"8"_s, u"--from"_s,
                                       u"2026-01-01"_s, u"--to"_s, u"2026-01-31"_s});
        ASSERT_EQ(demo.exitCode, 0) << demo.err.toStdString();
    }
    QString checksum() const { return tableChecksum(home + u"Veri/VelmoraVESK.db"_s, home + u"Veri/VelmoraVESKKok.db"_s); }

    QTemporaryDir dir;
    QString home;
};

} // namespace

TEST_F(CarryOverCommandTest, AnswersNoQuestionUsedAreRefusedAndTheBackupIsNamed)
{
    const QString before = checksum();
    const CliResult r =
        runCli({u"carry-over"_s, u"--home"_s, home, u"--month"_s, u"2026-01"_s, u"--answers"_s, u"yes,yes"_s});
    EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"--answers sorulardan fazla (2 cevap kullanılmadı); hiçbir şey değişmedi."_s))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"Devirden önce alınan yedek duruyor: "_s + home + u"Yedek/"_s)) << r.err.toStdString();
    EXPECT_EQ(checksum(), before);
}

TEST_F(CarryOverCommandTest, TwoCarryOversAtOnceOneRunsTheOtherIsTurnedAway)
{
    const QStringList arguments = {u"carry-over"_s, u"--home"_s, home, u"--month"_s, u"2026-01"_s};
    auto first = std::make_unique<QProcess>();
    auto second = std::make_unique<QProcess>();
    first->start(QStringLiteral(VESK_BINARY_DIR "/vesk-cli"), arguments);
    second->start(QStringLiteral(VESK_BINARY_DIR "/vesk-cli"), arguments);
    ASSERT_TRUE(first->waitForFinished(120000));
    ASSERT_TRUE(second->waitForFinished(120000));
    const QList<QProcess *> runs = {first.get(), second.get()};
    int completed = 0;
    for (QProcess *run : runs) {
        const QString err = QString::fromUtf8(run->readAllStandardError());
        if (run->exitCode() == 0) {
            ++completed;
            continue;
        }
        // Turned away while the first runs, or told the month is done once
        // it has ended; never the engine's "already exists".
        EXPECT_TRUE(err.contains(u"şu anda bir devir yapılıyor"_s) || err.contains(u"sıradaki ay"_s)
                    || run->exitCode() == 3)
            << err.toStdString();
        EXPECT_FALSE(err.contains(u"already exists"_s)) << err.toStdString();
    }
    EXPECT_EQ(completed, 1);
}
