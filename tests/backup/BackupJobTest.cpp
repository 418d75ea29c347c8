/*
 * A GoogleTest suite for BackupJob and the command-line "backup" command. Home builds a temporary
 * site with prepared tables at a fixed moment, plus two journal files in the depot folder; backUp
 * builds a job from the settings and runs it. The zips are checked with the external unzip tool
 * and BackupArchive. The tests cover naming by minute with _2 and _3 suffixes, entry times, a
 * consistent snapshot beside an open transaction, failures, a data folder outside the program
 * folder, and the command's exit codes 0, 1 and 2.
 */
#include "settings/ProgramSettings.h"
#include "backup/BackupArchive.h"
#include "backup/BackupFileList.h"
#include "backup/BackupJob.h"
#include "common/Clock.h"
#include "common/Progress.h"
#include "common/Prompter.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A function, not a constant: a moment built during static start-up could
// run before the epoch it counts from exists.
Moment testNow()
{
    // The fixed moment 2024-05-16 08:00:41 gives the zip name 20240516_0800.zip.
    return Moment::fromDateTime(QDate(2024, 5, 16), QTime(8, 0, 41));
}

void writeFile(const QString &path, const QByteArray &content)
{
    // Creates the parent folders first, so a nested name like "20240516_0800.zip/icerik.txt" can
    // be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // ASSERT_TRUE in a void helper ends only this helper, not the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QStringList zipEntries(const QString &zip)
{
    QProcess p;
    // unzip -Z1 lists one entry name per line and needs unzip on the PATH.
    p.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
    p.waitForFinished();
    // SkipEmptyParts drops the empty piece after the final newline.
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int unzipTest(const QString &zip)
{
    QProcess p;
    // unzip -tq tests the archive quietly, and the exit code is 0 when it is sound.
    p.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), zip});
    p.waitForFinished();
    return p.exitCode();
}

// A home with prepared tables and two journal files.
struct Home
{
    // temp is declared before settings, so the reference binds to a home that is already built.
    TempHome temp{TempHome::Tables::Prepared, testNow()};
    ProgramSettings &settings = temp.settings();

    Home()
    {
        writeFile(settings.folder.depoDir() + QStringLiteral("Vlm20240515.txt"), "0001 2024-05-15 08:00\n");
        writeFile(settings.folder.depoDir() + QStringLiteral("Onl20240515.txt"), "online\n");
    }
    QString filePath(const QString &name) const { return temp.path() + name; }

    BackupOutcome backUp(QStringList *announced = nullptr)
    {
        // Each call builds a new job at the same moment, so repeated backups fall in the same
        // minute.
        BackupJob job = BackupJob::forSettings(settings, testNow());
        if (announced)
            job.setFileStarted([announced](const QString &name) { announced->append(name); });
        Progress progress;
        return job.run(progress);
    }
};

// Everything in the folder but the lock file backups take turns with.
QStringList zipsIn(const QString &folder)
{
    // Hidden files and folders are listed too, so a left-over part file or snapshot folder would
    // show up.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral(".yedek.lock"));
    return names;
}

} // namespace

TEST(BackupJob, ZipHoldsTablesAndJournalWithFolderNames)
{
    Home home;
    QStringList announced;
    const BackupOutcome outcome = home.backUp(&announced);
    ASSERT_EQ(outcome.result, BackupResult::Success) << outcome.message.toStdString();
    EXPECT_EQ(outcome.zipPath, home.settings.folder.yedekDir() + QStringLiteral("20240516_0800.zip"));

    const QStringList entries = zipEntries(outcome.zipPath);
    // The data file and root file come under "Veri/", the journals under "Depo/", with Onl before
    // Vlm.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Veri/VelmoraVESK.db"), QStringLiteral("Veri/VelmoraVESKKok.db"),
                                    QStringLiteral("Depo/Onl20240515.txt"), QStringLiteral("Depo/Vlm20240515.txt")}));
    EXPECT_EQ(unzipTest(outcome.zipPath), 0);
    // The file-started callback receives bare file names.
    EXPECT_TRUE(announced.contains(QStringLiteral("Vlm20240515.txt")));
    // Only the zip is left in the target folder: no part file, no snapshots.
    EXPECT_EQ(zipsIn(home.settings.medyaPath), QStringList{QStringLiteral("20240516_0800.zip")});
}

TEST(BackupJob, EveryEntryCarriesTheSnapshotTimeNotTheOldFileTime)
{
    Home home;
    // Journal times set years back must not leak into the archive.
    const QDateTime longAgo(QDate(2019, 3, 2), QTime(10, 15, 0));
    for (const QString &name : {QStringLiteral("Vlm20240515.txt"), QStringLiteral("Onl20240515.txt")}) {
        QFile journal(home.settings.folder.depoDir() + name);
        ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
        ASSERT_TRUE(journal.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    const BackupOutcome outcome = home.backUp();
    ASSERT_EQ(outcome.result, BackupResult::Success) << outcome.message.toStdString();

    // Zip times count in steps of two seconds: 08:00:41 is stored as 08:00:40.
    const QDateTime snapshot(QDate(2024, 5, 16), QTime(8, 0, 40));
    const BackupArchive archive(outcome.zipPath);
    const QStringList entries = archive.entryNames();
    ASSERT_EQ(entries.size(), 4);
    for (const QString &entry : entries)
        EXPECT_EQ(archive.modified(entry), snapshot) << entry.toStdString();
}

TEST(BackupJob, SnapshotHoldsCommittedRowsWhileAWriterIsOpen)
{
    Home home;
    // Row 1 is committed. Row 2 sits in a transaction that stays open through the backup, so the
    // copy must hold exactly one row and pass the integrity check.
    Database db(home.settings.dataFile(), home.settings.rootFile());
    db.exec(QStringLiteral("INSERT INTO Departman (No, Ad) VALUES (1, 'Üretim')"));
    Transaction open(db);
    db.exec(QStringLiteral("INSERT INTO Departman (No, Ad) VALUES (2, 'Yarım kalan')"));

    const BackupOutcome outcome = home.backUp();
    ASSERT_EQ(outcome.result, BackupResult::Success) << outcome.message.toStdString();

    QTemporaryDir out;
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-q"), outcome.zipPath, QStringLiteral("-d"), out.path()});
    ASSERT_TRUE(unzip.waitForFinished());
    Database copy(out.filePath(QStringLiteral("Veri/VelmoraVESK.db")), out.filePath(QStringLiteral("Veri/VelmoraVESKKok.db")));
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT count(*) FROM Departman")).toInt(), 1);
    EXPECT_EQ(copy.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

TEST(BackupJob, NothingToBackUpWritesNoZip)
{
    // A home without tables has nothing to back up, and the job writes no zip.
    TempHome home(TempHome::Tables::None, testNow());
    const ProgramSettings &settings = home.settings();
    Progress progress;
    const BackupOutcome outcome = BackupJob::forSettings(settings, testNow()).run(progress);
    EXPECT_EQ(outcome.result, BackupResult::NothingToBackUp);
    EXPECT_TRUE(zipsIn(settings.medyaPath).isEmpty());
}

TEST(BackupJob, FailingTargetReportsFailureAndLeavesNoZip)
{
    Home home;
    // A target folder that cannot be made: a file sits where a folder must be.
    writeFile(home.filePath(QStringLiteral("dosya")), "x");
    // mkpath cannot create a folder under a regular file, so the job must fail with a message.
    home.settings.medyaPath = home.filePath(QStringLiteral("dosya/Yedek/"));
    BackupOutcome outcome = home.backUp();
    EXPECT_EQ(outcome.result, BackupResult::Failure);
    EXPECT_FALSE(outcome.message.isEmpty());

    // A target whose zip name is taken by a folder: the folder stays as it
    // is and the zip takes the next free name, with no part file left.
    home.settings.medyaPath = home.filePath(QStringLiteral("Hedef/"));
    // A folder takes the exact zip name, so the job must choose the next suffix and leave that
    // folder as it was.
    writeFile(home.settings.medyaPath + QStringLiteral("20240516_0800.zip/icerik.txt"), "x");
    outcome = home.backUp();
    EXPECT_EQ(outcome.result, BackupResult::Success);
    EXPECT_EQ(zipsIn(home.settings.medyaPath),
              (QStringList{QStringLiteral("20240516_0800.zip"), QStringLiteral("20240516_0800_2.zip")}));
    EXPECT_TRUE(QFileInfo(home.settings.medyaPath + QStringLiteral("20240516_0800.zip/icerik.txt")).isFile());
}

TEST(BackupJob, DataFolderOutsideTheProgramFolderKeepsItsPathAndTheRootFileOnce)
{
    Home home;
    QTemporaryDir shared;
    // Moves the data folder outside the home, and PrepareDatabase creates the tables there.
    home.settings.veriTabani = shared.path() + QStringLiteral("/");
    ScriptedPrompter prompter;
    PrepareDatabase(home.settings, prompter);
    const BackupOutcome outcome = home.backUp();
    ASSERT_EQ(outcome.result, BackupResult::Success) << outcome.message.toStdString();
    // The entry keeps the data file's absolute path without its leading '/', so a folder /tmp/abc
    // gives an entry starting "tmp/abc/".
    QString sharedEntry = QDir::cleanPath(shared.path()) + QStringLiteral("/VelmoraVESK.db");
    sharedEntry.remove(0, 1);
    // The program's own "Veri/" still holds the data file of before; it is
    // no longer the data folder and is not packed.
    EXPECT_EQ(zipEntries(outcome.zipPath),
              (QStringList{sharedEntry, QStringLiteral("Veri/VelmoraVESKKok.db"), QStringLiteral("Depo/Onl20240515.txt"),
                           QStringLiteral("Depo/Vlm20240515.txt")}));
}

TEST(BackupJob, ASecondBackupOfTheSameMinuteKeepsTheFirst)
{
    Home home;
    const BackupOutcome first = home.backUp();
    ASSERT_EQ(first.result, BackupResult::Success) << first.message.toStdString();
    // A change between backups in the same minute gives each later zip a new suffix.
    Database(home.settings.dataFile(), home.settings.rootFile())
        .exec(QStringLiteral("INSERT INTO Departman (No, Ad) VALUES (1, 'Üretim')"));
    const BackupOutcome second = home.backUp();
    ASSERT_EQ(second.result, BackupResult::Success) << second.message.toStdString();
    const BackupOutcome third = home.backUp();
    ASSERT_EQ(third.result, BackupResult::Success) << third.message.toStdString();

    EXPECT_EQ(first.zipPath, home.settings.folder.yedekDir() + QStringLiteral("20240516_0800.zip"));
    EXPECT_EQ(second.zipPath, home.settings.folder.yedekDir() + QStringLiteral("20240516_0800_2.zip"));
    EXPECT_EQ(third.zipPath, home.settings.folder.yedekDir() + QStringLiteral("20240516_0800_3.zip"));
    // The first zip is still sound after the later ones are written.
    EXPECT_EQ(unzipTest(first.zipPath), 0);
    EXPECT_EQ(unzipTest(second.zipPath), 0);
}

TEST(BackupJob, FileNamesAndStoredTypes)
{
    // Seconds are dropped: 08:00:59 names the zip 0800.
    EXPECT_EQ(BackupJob::fileNameFor(Moment::fromDateTime(QDate(2011, 5, 16), QTime(8, 0, 59))),
              QStringLiteral("20110516_0800.zip"));
    EXPECT_EQ(BackupJob::fileNameFor(Moment::fromDateTime(QDate(2024, 12, 1), QTime(23, 7))),
              QStringLiteral("20241201_2307.zip"));
    // The extension check ignores case, as "b.PNG" shows.
    for (const char *name : {"a.gif", "b.PNG", "c.z", "d.zip", "e.zoo", "f.arc", "g.lzh", "h.arj", "i.taz", "j.tgz",
                             "k.lha"})
        EXPECT_TRUE(BackupFileList::isCompressedType(QString::fromLatin1(name))) << name;
    // Only the extension counts, so "zip.db" is not compressed.
    for (const char *name : {"a.db", "b.mb", "c.txt", "zip.db"})
        EXPECT_FALSE(BackupFileList::isCompressedType(QString::fromLatin1(name))) << name;
}

TEST(BackupCommand, PrintsTheZipOrSaysThereIsNothing)
{
    // A home without tables is no site: the command exits with 2 and creates no Yedek folder.
    TempHome home(TempHome::Tables::None);
    // A folder the program never worked in is no site: nothing is made there.
    const CliResult notASite = runCli({QStringLiteral("backup"), QStringLiteral("--home"), home.path()});
    EXPECT_EQ(notASite.exitCode, 2);
    EXPECT_TRUE(notASite.err.contains(QStringLiteral("bir VESK klasörü değil"))) << notASite.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("Yedek")));

    // After prepare the folder is a site, and the command prints the zip path on standard output.
    home.prepare();
    const CliResult done = runCli({QStringLiteral("backup"), QStringLiteral("--home"), home.path()});
    ASSERT_EQ(done.exitCode, 0) << done.err.toStdString();
    const QString zip = done.out.trimmed();
    EXPECT_TRUE(zip.startsWith(home.path() + QStringLiteral("Yedek/"))) << zip.toStdString();
    EXPECT_EQ(unzipTest(zip), 0);
    // The moment of the backup is kept for the schedule.
    EXPECT_FALSE(ProgramSettings::forHome(ProgramFolder(home.path())).sonYedek.isEmpty());

    // MedyaPath is rewritten to point under a plain file, so the target cannot be made and the
    // command exits with 1 and an error on standard error.
    QFile blocker(home.path() + QStringLiteral("engel"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QFile ini(home.path() + QStringLiteral("VelmoraVESK.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[Yedek]\nMedyaPath=" + blocker.fileName().toUtf8() + "/Yedek/\n");
    ini.close();
    const CliResult failed = runCli({QStringLiteral("backup"), QStringLiteral("--home"), home.path()});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.startsWith(QStringLiteral("Yedekleme işlemi yapılamadı!!"))) << failed.err.toStdString();
}
