/*
 * Exercises the monthly carry-over for May 2011. CarryOverDates turns any day of a month into the
 * month's archive, current and leave windows. CarryOverMonths lists the months still offered.
 * CarryOver::run copies trimmed rows of the current tables into the 201105 archive tables, asks
 * about archives that already exist, takes a backup and undoes everything on a cancel or an error.
 * MayHome seeds the data with the clock at 20.07.2011, and each test drives the questions through
 * a ScriptedPrompter's queued answers and checks the records it keeps. state() digests all eight
 * tables so a failed or cancelled run can be compared with the state before it.
 */
#include "PeriodTestData.h"

#include "common/Progress.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "period/CarryOver.h"
#include "period/CarryOverDates.h"
#include "period/CarryOverMonths.h"
#include "store/Database.h"
#include "support/ExpectedTexts.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace PeriodTestData;
using namespace Qt::Literals::StringLiterals;

namespace {
// The hour defaults to 10, so at(2011, 7, 20) is 20.07.2011 10:00; window bounds pass hour 0 to
// get midnight.
Moment at(int y, int m, int d, int h = 10, int min = 0)
{
    return Moment::fromDateTime(QDate(y, m, d), QTime(h, min));
}

// Shared fixture: a prepared temporary home whose clock starts at 20.07.2011 10:00, holding the
// May 2011 punches, leaves, persons and shifts plus a settings file.
struct MayHome
{
    MayHome()
        : home(TempHome::Tables::Prepared, at(2011, 7, 20))
    {
        fillMay2011(home.db());
        // This ini text (ArananSaha=5) is what the settings archive VelmoraVESK_1105.INI must hold
        // after the first carry-over.
        writeFile(home.path() + QStringLiteral("Cfg/VelmoraVESK.ini"), "[Puantaj]\nArananSaha=5\n");
    }

    // Always carries over May 2011 with a fresh Progress and the home's clock, so a test that
    // moves home.clock() changes the time seen by the next run.
    CarryOver::Outcome carryOver(ScriptedPrompter &prompter)
    {
        Progress progress;
        return CarryOver(home.settings(), QDate(2011, 5, 1), home.clock()).run(prompter, progress);
    }
    // Digest of Personel, Mesai, Izinler and Kayitlar plus the four 201105 archive tables; a
    // missing table shows as "-" rather than failing.
    QString state() { return digest(home.db(), carryOverTables(QStringLiteral("201105"))); }
    // The file name takes "1105" from the month, as yymm.
    QString settingsArchive() { return home.path() + QStringLiteral("Cfg/VelmoraVESK_1105.INI"); }

    TempHome home;
};
} // namespace

// Any day of May gives month 1.05, archive window 17.04 to 16.06 at midnight, current window from
// 16.05 and leaves from 16.04; the January case checks that the previous month wraps back into
// December of the prior year.
TEST(CarryOverDates, WindowsOfMay2011)
{
    const CarryOverDates d = CarryOverDates::forMonth(QDate(2011, 5, 23));
    EXPECT_EQ(d.month, QDate(2011, 5, 1));
    EXPECT_EQ(d.archiveFrom, at(2011, 4, 17, 0));
    EXPECT_EQ(d.archiveTo, at(2011, 6, 16, 0));
    EXPECT_EQ(d.currentFrom, at(2011, 5, 16, 0));
    EXPECT_EQ(d.leaveFrom, at(2011, 4, 16, 0));
    const CarryOverDates jan = CarryOverDates::forMonth(QDate(2012, 1, 1));
    EXPECT_EQ(jan.archiveFrom, at(2011, 12, 17, 0));
    EXPECT_EQ(jan.leaveFrom, at(2011, 12, 16, 0));
}

// Only months before the reference month whose punches fall before the 16th are offered, oldest
// first, each as the first of the month.
TEST(CarryOverMonths, OldestFirstOnlyBeforeThisMonthAndBeforeThe16th)
{
    TempHome home(TempHome::Tables::Prepared, at(2011, 5, 20));
    Database &db = home.db();
    addPunch(db, 1, QStringLiteral("2011-05-02 08:00")); // this month
    addPunch(db, 1, QStringLiteral("2011-04-20 08:00")); // after the 15th
    addPunch(db, 1, QStringLiteral("2011-03-15 08:00"));
    addPunch(db, 1, QStringLiteral("2010-12-01 08:00"));
    // April 2011 is missing because its only punch is on the 20th; May is the reference month
    // itself.
    EXPECT_EQ(CarryOverMonths::offered(db, QDate(2011, 5, 20)), (QList<QDate>{QDate(2010, 12, 1), QDate(2011, 3, 1)}));
    EXPECT_EQ(CarryOverMonths::lineText(QDate(2011, 3, 1)), QStringLiteral("2011 Mart"));
    // With 31.12.2010 as the reference, December 2010 is the current month and every other punch
    // is later, so nothing is offered.
    EXPECT_TRUE(CarryOverMonths::offered(db, QDate(2010, 12, 31)).isEmpty());
}

// First carry-over, with no archive tables yet: no question is asked, and the row counts show how
// each window cut each person's punches and leaves.
TEST(CarryOver, TrimsArchiveAndCurrentTablesToTheMonthsWindows)
{
    MayHome may;
    ScriptedPrompter prompter;
    // On failure the prompter's recorded texts are printed to show what was asked or reported.
    ASSERT_EQ(may.carryOver(prompter).result, CarryOver::Result::Completed) << prompter.texts().join(u'\n').toStdString();
    EXPECT_TRUE(prompter.records().isEmpty()) << "no archive existed, nothing to ask";
    Database &db = may.home.db();

    // W1 = 17.04 (person 1 loses the pair of 10.04, person 2 loses 16.04 with
    // its exit 18.04 08:00, person 3 loses all), W2 = 16.06 (entry at 16.06
    // 00:00 kept with its exit, later pairs go; person 5 keeps the exit of
    // 16.06 00:01), persons no longer in the persons table are not trimmed.
    EXPECT_EQ(rowsPerPerson(db, QStringLiteral("201105Kay")), (QMap<int, int>{{0, 1}, {1, 8}, {2, 4}, {4, 2}, {5, 2}}));
    // C = 16.05: pairs entered before it go; orphans go.
    EXPECT_EQ(rowsPerPerson(db, QStringLiteral("Kayitlar")), (QMap<int, int>{{1, 6}, {2, 2}, {5, 1}}));
    // Person 2 in the current table: the 18.04 17:00 entry and its 15.05 22:00 exit were entered
    // before 16.05 and go, so the first kept entry is 16.05 06:00.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT min(\"GIRIS\") FROM \"Kayitlar\" WHERE \"KAYITNO\" = 2")).toString(),
              QStringLiteral("2011-05-16 06:00:00"));
    // Person 1 keeps the 16.06 00:00 entry with its 08:00 exit, while the 20.06 pair goes: 12
    // punches minus 2 at each end gives the 8 archived rows.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT max(\"GIRIS\") FROM \"201105Kay\" WHERE \"KAYITNO\" = 1")).toString(),
              QStringLiteral("2011-06-16 08:00:00"));

    // Leaves: the archive keeps those touching 16.04..16.06, the current
    // table those ending at 16.05 or later.
    const auto leaves = [&db](const QString &table) {
        QStringList out;
        // BAS is cut to 16 characters (yyyy-MM-dd HH:mm) and sorted, so the list compares without
        // seconds or row order.
        QSqlQuery q = db.exec(QStringLiteral("SELECT \"BAS\" FROM %1 ORDER BY 1").arg(quoteIdentifier(table)));
        while (q.next())
            out.append(q.value(0).toString().left(16));
        return out;
    };
    // The 1.04–15.04 23:59 leave ends before 16.04 and the one starting 16.06 00:01 begins after
    // the window, so both are left out of the archive.
    EXPECT_EQ(leaves(QStringLiteral("201105Iz")),
              (QStringList{u"2011-04-10 00:00"_s, u"2011-05-10 00:00"_s, u"2011-06-16 00:00"_s}));
    // 10.05–16.05 ends exactly on 16.05 and is kept, and the 00:01 leave stays current; the April
    // leaves go.
    EXPECT_EQ(leaves(QStringLiteral("Izinler")),
              (QStringList{u"2011-05-10 00:00"_s, u"2011-06-16 00:00"_s, u"2011-06-16 00:01"_s}));

    // Four persons, because person 4 was deleted before the carry-over; the shift archive holds
    // both shifts.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"201105Per\"")).toInt(), 4);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"201105Mes\"")).toInt(), 2);
    // The carry-over makes no 201105Yer table; the period switch creates it later.
    EXPECT_FALSE(db.tableExists(Location::Data, QStringLiteral("201105Yer")));
    EXPECT_EQ(readFile(may.settingsArchive()), QStringLiteral("[Puantaj]\nArananSaha=5\n"));
    // The settings archive is complete and no temporary file is left beside it.
    EXPECT_FALSE(QFileInfo::exists(may.settingsArchive() + QStringLiteral(".tmp")));
    EXPECT_TRUE(QDir(may.home.path() + QStringLiteral("Ydk")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        << "nothing was replaced, so nothing was copied aside";
    // Exactly one zip backup lands in Yedek.
    EXPECT_EQ(QDir(may.home.path() + QStringLiteral("Yedek")).entryList({u"*.zip"_s}).size(), 1);
}

// A second carry-over where every question about an existing archive is answered Yes.
TEST(CarryOver, SecondCarryOverWithYesKeepsALateImportedPunchAndTheSettingsArchive)
{
    MayHome may;
    ScriptedPrompter first;
    ASSERT_EQ(may.carryOver(first).result, CarryOver::Result::Completed);
    Database &db = may.home.db();
    addPunch(db, 1, QStringLiteral("2011-05-12 08:00")); // imported late
    addPerson(db, 6, QStringLiteral("Yeni"));
    writeFile(may.home.path() + QStringLiteral("Cfg/VelmoraVESK.ini"), "[Puantaj]\nArananSaha=9\n");

    ScriptedPrompter yes;
    // Five answers, one per existing archive: three tables, the settings file, then the punch
    // table, in the order checked below.
    for (int i = 0; i < 5; ++i)
        yes.queueAnswer(Prompter::Yes);
    // Moving the clock one day gives this run a different time, which also names any safety-copy
    // folder.
    may.home.clock().set(at(2011, 7, 21));
    ASSERT_EQ(may.carryOver(yes).result, CarryOver::Result::Completed);
    ASSERT_EQ(yes.records().size(), 5);
    const QStringList captions = {u"Personel.db"_s, u"Mesai.db"_s, u"Izinler.db"_s, u"VelmoraVESK.ini"_s,
                                  u"Kayitlar.db"_s};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(yes.records().at(i).caption, captions.at(i));
        // The first three captions get the table question; the settings file and Kayitlar.db both
        // get the file question.
        EXPECT_EQ(yes.records().at(i).text, i < 3 ? CarryOver::tableQuestion() : CarryOver::fileQuestion());
    }
    // The punch imported after the first run is in the archive, so Yes rebuilt it from the current
    // table.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"201105Kay\" WHERE \"KAYITNO\" = 1 AND \"GIRIS\" = "
                                       "'2011-05-12 08:00:00'"))
                  .toInt(),
              1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"201105Per\"")).toInt(), 5) << "persons merged";
    // Yes kept the existing settings archive (ArananSaha=5) although the live ini now says 9.
    EXPECT_EQ(readFile(may.settingsArchive()), QStringLiteral("[Puantaj]\nArananSaha=5\n"));
    // Folder names read day, month, hour, minute, second: 21.07 10:00:00 gives 2107100000, and
    // none was made because nothing was answered No.
    EXPECT_FALSE(QFileInfo::exists(may.home.path() + QStringLiteral("Ydk/2107100000")));
}

// Answering No to every question moves each old archive into a timestamped Ydk folder before it is
// replaced.
TEST(CarryOver, NoPutsTheOldArchivesIntoTheSafetyCopyFolder)
{
    MayHome may;
    ScriptedPrompter first;
    ASSERT_EQ(may.carryOver(first).result, CarryOver::Result::Completed);
    Database &db = may.home.db();
    addPerson(db, 6, QStringLiteral("Yeni"));
    writeFile(may.home.path() + QStringLiteral("Cfg/VelmoraVESK.ini"), "[Puantaj]\nArananSaha=9\n");
    // The archive's punch count before the rerun, to check that the copied file holds the old
    // table unchanged.
    const int oldKayRows = db.scalar(QStringLiteral("SELECT count(*) FROM \"201105Kay\"")).toInt();

    ScriptedPrompter no;
    for (int i = 0; i < 5; ++i)
        no.queueAnswer(Prompter::No);
    // 21.07 09:05 makes the folder name 2107090500.
    may.home.clock().set(at(2011, 7, 21, 9, 5));
    ASSERT_EQ(may.carryOver(no).result, CarryOver::Result::Completed);

    const QString ydk = may.home.path() + QStringLiteral("Ydk/2107090500/");
    EXPECT_EQ(QDir(ydk).entryList(QDir::Files, QDir::Name),
              (QStringList{u"201105Iz.db"_s, u"201105Kay.db"_s, u"201105Mes.db"_s, u"201105Per.db"_s,
                           u"VelmoraVESK_1105.INI"_s}));
    EXPECT_EQ(readFile(ydk + QStringLiteral("VelmoraVESK_1105.INI")), QStringLiteral("[Puantaj]\nArananSaha=5\n"));
    // With No the settings archive is rewritten from the live ini, whose ArananSaha is now 9.
    EXPECT_EQ(readFile(may.settingsArchive()), QStringLiteral("[Puantaj]\nArananSaha=9\n"));

    // The copied file is attached as its own database so its table can be read next to the live
    // one.
    db.exec(QStringLiteral("ATTACH DATABASE ? AS old"), {QVariant(ydk + QStringLiteral("201105Per.db"))});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM old.\"201105Per\"")).toInt(), 4)
        << "the copy holds the archive as it was, not the current table";
    db.exec(QStringLiteral("DETACH DATABASE old"));
    db.exec(QStringLiteral("ATTACH DATABASE ? AS old"), {QVariant(ydk + QStringLiteral("201105Kay.db"))});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM old.\"201105Kay\"")).toInt(), oldKayRows);
    db.exec(QStringLiteral("DETACH DATABASE old"));
    // The live persons archive is rebuilt with five persons, while the copy still holds four.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"201105Per\"")).toInt(), 5);
}

// When the backup cannot be made, the run stops with one warning and changes neither tables nor
// settings archive.
TEST(CarryOver, AFailedBackupChangesNothing)
{
    MayHome may;
    writeFile(may.home.path() + QStringLiteral("blocker"), "a file, not a folder");
    // "blocker" is a plain file, so the backup folder beneath it cannot be created.
    may.home.settings().medyaPath = may.home.path() + QStringLiteral("blocker/Yedek");
    const QString before = may.state();
    ScriptedPrompter prompter;
    const CarryOver::Outcome outcome = may.carryOver(prompter);
    EXPECT_EQ(outcome.result, CarryOver::Result::BackupFailed);
    ASSERT_EQ(prompter.records().size(), 1);
    // The backup's own reason follows on the next line.
    EXPECT_TRUE(prompter.records().first().text.startsWith(QStringLiteral("Yedekleme işlemi yapılamadı!!\nYedekleme klasörü "
                                                                          "oluşturulamadı: ")))
        << prompter.records().first().text.toStdString();
    EXPECT_EQ(prompter.records().first().caption, ExpectedTexts::ApplicationTitle);
    EXPECT_EQ(prompter.records().first().icon, Prompter::Icon::Warning);
    EXPECT_EQ(may.state(), before);
    EXPECT_FALSE(QFileInfo::exists(may.settingsArchive()));
}

// Cancelling at any of the five questions leaves tables and settings archive as they were, even
// after earlier No answers.
TEST(CarryOver, CancelAtAnyQuestionChangesNothing)
{
    MayHome may;
    ScriptedPrompter first;
    ASSERT_EQ(may.carryOver(first).result, CarryOver::Result::Completed);
    addPerson(may.home.db(), 6, QStringLiteral("Yeni"));
    addPunch(may.home.db(), 1, QStringLiteral("2011-05-12 08:00"));
    const QString before = may.state();
    const QString iniBefore = readFile(may.settingsArchive());
    for (int cancelAt = 0; cancelAt < 5; ++cancelAt) {
        ScriptedPrompter prompter;
        for (int i = 0; i < cancelAt; ++i)
            prompter.queueAnswer(i % 2 ? Prompter::Yes : Prompter::No);
        prompter.queueAnswer(Prompter::Cancel);
        EXPECT_EQ(may.carryOver(prompter).result, CarryOver::Result::Cancelled);
        // One record for each answered question plus the cancelled one; no later question is
        // asked.
        EXPECT_EQ(prompter.records().size(), cancelAt + 1);
        EXPECT_EQ(may.state(), before) << "cancelled at question " << cancelAt + 1;
        EXPECT_EQ(readFile(may.settingsArchive()), iniBefore);
    }
    // No Ydk folder ever appears, so earlier No answers were not carried out before the cancel.
    EXPECT_FALSE(QFileInfo::exists(may.home.path() + QStringLiteral("Ydk")));
}

// A trigger aborts the delete on Izinler, so the run fails part way and must roll back.
TEST(CarryOver, AnErrorPartWayRollsEverythingBackAndIsShown)
{
    MayHome may;
    Database &db = may.home.db();
    // The last step of the change (the current leave records) fails.
    db.exec(QStringLiteral("CREATE TRIGGER stop_here BEFORE DELETE ON \"Izinler\" BEGIN "
                           "SELECT RAISE(ABORT, 'disk dolu'); END"));
    const QString before = may.state();
    ScriptedPrompter prompter;
    const CarryOver::Outcome outcome = may.carryOver(prompter);
    EXPECT_EQ(outcome.result, CarryOver::Result::Failed);
    // The message carries the database error raised by the trigger.
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("disk dolu")));
    ASSERT_EQ(prompter.records().size(), 1);
    EXPECT_EQ(prompter.records().first().icon, Prompter::Icon::Error);
    EXPECT_EQ(may.state(), before);
    EXPECT_FALSE(QFileInfo::exists(may.settingsArchive()));
    EXPECT_FALSE(QFileInfo::exists(may.settingsArchive() + QStringLiteral(".tmp")));
    // The database stays consistent after the rollback.
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}
