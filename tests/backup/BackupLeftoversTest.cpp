#include "backup/BackupJob.h"
#include "backup/BackupLeftovers.h"
#include "common/Progress.h"
#include "settings/ProgramSettings.h"
#include "store/RunLock.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList leftoversIn(const QString &folder)
{
    return QDir(folder).entryList({u".yedek-*"_s, u"*.zip.part*"_s},
                                  QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QStringList zipsIn(const QString &folder)
{
    return QDir(folder).entryList({u"*.zip"_s}, QDir::Files);
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A journal large enough that a backup spends a moment on it, without
// taking the disk: a sparse file reads as zeros.
void addLargeJournal(const QString &home)
{
    QDir().mkpath(home + u"Depo"_s);
    QFile journal(home + u"Depo/buyuk.txt"_s);
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    ASSERT_TRUE(journal.resize(qint64(200) << 20));
}

} // namespace

TEST(BackupLeftovers, AKilledBackupIsSweptByTheNextOne)
{
    TempHome home;
    addLargeJournal(home.path());
    const QString target = home.path() + u"Yedek/"_s;
    // Kill a backup once it has left something behind; a small machine may
    // finish one before it is seen, so a few tries.
    int killed = 0;
    for (int attempt = 0; attempt < 5 && killed == 0; ++attempt) {
        QProcess backup;
        backup.start(QStringLiteral(VESK_BINARY_DIR "/vesk-cli"), {u"backup"_s, u"--home"_s, home.path()});
        ASSERT_TRUE(backup.waitForStarted());
        while (backup.state() == QProcess::Running && leftoversIn(target).isEmpty())
            QThread::msleep(1);
        if (backup.state() == QProcess::Running) {
            backup.kill();
            ++killed;
        }
        backup.waitForFinished();
    }
    ASSERT_EQ(killed, 1);
    ASSERT_FALSE(leftoversIn(target).isEmpty());
    // What a backup killed at another moment leaves, too.
    writeFile(target + u".yedek-Ab12Cd/0"_s, "tablo kopyası");
    writeFile(target + u"20240101_0900.zip.part"_s, "yarım");
    writeFile(target + u"20240101_0900.zip.part.Xy34Zw"_s, "yarım");
    const QStringList zipsBefore = zipsIn(target);

    const CliResult good = runCli({u"backup"_s, u"--home"_s, home.path()});
    ASSERT_EQ(good.exitCode, 0) << good.err.toStdString();
    EXPECT_EQ(leftoversIn(target), QStringList());
    EXPECT_EQ(zipsIn(target).size(), zipsBefore.size() + 1);
}

TEST(BackupLeftovers, ALiveBackupsFilesAreNotSwept)
{
    TempHome home;
    const QString target = home.path() + u"Yedek/"_s;
    writeFile(target + u".yedek-Ab12Cd/0"_s, "canlı kopya");
    // Another backup into the folder holds its lock for as long as it runs.
    RunLock other(BackupLeftovers::lockFile(target));
    ASSERT_TRUE(other.tryAcquire(0));
    Progress progress;
    const BackupOutcome outcome = BackupJob::forSettings(home.settings(), TempHome::defaultNow()).run(progress);
    EXPECT_EQ(outcome.result, BackupResult::Failure);
    EXPECT_TRUE(outcome.message.contains(u"başka bir yedekleme yapılıyor"_s)) << outcome.message.toStdString();
    EXPECT_EQ(leftoversIn(target), QStringList{u".yedek-Ab12Cd"_s});
    other.release();
    EXPECT_EQ(BackupJob::forSettings(home.settings(), TempHome::defaultNow()).run(progress).result,
              BackupResult::Success);
    EXPECT_EQ(leftoversIn(target), QStringList());
}

TEST(BackupCommand, AMissingDataFolderIsNothingToBackUpAndKeepsTheLastBackupTime)
{
    TempHome home;
    home.settings().veriTabani = home.path() + u"tasinmis-veri/"_s;
    SaveSettings(home.settings());
    ASSERT_TRUE(ProgramSettings::forHome(ProgramFolder(home.path())).sonYedek.isEmpty());

    const CliResult r = runCli({u"backup"_s, u"--home"_s, home.path()});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, u"Yedeklenecek veri bulunamadı ?\n"_s);
    EXPECT_TRUE(zipsIn(home.path() + u"Yedek/"_s).isEmpty());
    EXPECT_TRUE(ProgramSettings::forHome(ProgramFolder(home.path())).sonYedek.isEmpty());
}

TEST(BackupCommand, ARelativeTargetIsTheHomesFolder)
{
    TempHome home;
    home.settings().medyaPath = u"Yedeklerim/"_s;
    SaveSettings(home.settings());
    QTemporaryDir elsewhere;
    QProcess backup;
    backup.setWorkingDirectory(elsewhere.path());
    backup.start(QStringLiteral(VESK_BINARY_DIR "/vesk-cli"), {u"backup"_s, u"--home"_s, home.path()});
    ASSERT_TRUE(backup.waitForFinished(120000));
    ASSERT_EQ(backup.exitCode(), 0) << backup.readAllStandardError().toStdString();
    EXPECT_EQ(zipsIn(home.path() + u"Yedeklerim/"_s).size(), 1);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}
