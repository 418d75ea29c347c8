/*
 * Exercises PeriodSwitch opening closed months and returning to the current data. SwitchHome saves
 * settings with ArananSaha 3 and puts current results named "Güncel" at 480 minutes into Sonuc and
 * TopSonuc. Each test creates closed months with closeMonth, then calls openMonth and
 * returnToCurrent on one PeriodSwitch that shares home.settings(). The tests check the loaded
 * settings, table names, result tables and prompter messages, and that the held-aside daily table
 * is gone after a return or a failed open.
 */
#include "PeriodTestData.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "period/PeriodSwitch.h"
#include "period/ResultTableSwap.h"
#include "store/Database.h"
#include "store/TableCatalogue.h"
#include "store/TableSchemas.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace PeriodTestData;
using namespace Qt::Literals::StringLiterals;

namespace {
// Digest of both result tables, used to compare the current results before and after a switch.
QString results(Database &db)
{
    return digest(db, {u"Sonuc"_s, u"TopSonuc"_s});
}

struct SwitchHome
{
    SwitchHome()
    {
        putResults(home.db(), u"Sonuc"_s, u"TopSonuc"_s, u"Güncel"_s, 480);
        home.settings().arananSaha = 3;
        // Writes ArananSaha=3 to Cfg/VelmoraVESK.ini; later checks confirm that opening a month
        // leaves this file alone.
        SaveSettings(home.settings());
    }
    TempHome home;
    ScriptedPrompter prompter;
    // Members initialise in declaration order, so home and prompter exist before periodSwitch
    // takes references to them.
    PeriodSwitch periodSwitch{home.settings(), prompter, home.clock()};
};
} // namespace

TEST(PeriodSwitch, OpeningASavedMonthBringsItsResultsSettingsAndTablesAndTheReturnRestoresBoth)
{
    SwitchHome s;
    closeMonth(s.home, u"201105"_s, 7, true);
    Database &db = s.home.db();
    const QString current = results(db);

    ASSERT_EQ(s.periodSwitch.openMonth(QDate(2011, 5, 1), u"2011  Mayıs"_s), PeriodSwitch::Result::Done);
    const ProgramSettings &settings = s.home.settings();
    EXPECT_EQ(settings.archivePeriod, QDate(2011, 5, 1));
    EXPECT_EQ(settings.workingPeriodDate, QDate(2011, 5, 1));
    // 7 comes from VelmoraVESK_1105.INI written by closeMonth, not from the current settings.
    EXPECT_EQ(settings.arananSaha, 7);
    EXPECT_EQ(settings.tableNames.persons(), u"201105Per"_s);
    EXPECT_EQ(settings.tableNames.underground(), u"201105Yer"_s);
    // Persons and underground names move to 201105, but the daily results stay in Sonuc, which now
    // holds the month's saved rows.
    EXPECT_EQ(settings.tableNames.dailyResults(), u"Sonuc"_s);
    EXPECT_TRUE(db.tableExists(Location::Data, u"201105Yer"_s)) << "made ready on the switch";
    EXPECT_EQ(db.scalar(u"SELECT group_concat(\"AdSoyad\" || ':' || \"Cal\") FROM \"Sonuc\""_s).toString(),
              u"Ay 201105:400,Ay 201105:400"_s);
    // putResults gave the month 400 minutes per daily row, so the total is 2 × 400 = 800.
    EXPECT_EQ(db.scalar(u"SELECT \"Calsa\" FROM \"TopSonuc\""_s).toInt(), 800);
    ASSERT_EQ(s.prompter.records().size(), 1);
    EXPECT_EQ(s.prompter.records().first().caption, u"Eski Veriler"_s);
    EXPECT_EQ(s.prompter.records().first().text, u"İşlem başarıyla tamamlandı."_s);
    EXPECT_TRUE(readFile(s.home.path() + u"Cfg/VelmoraVESK.ini"_s).contains(u"ArananSaha=3"_s));

    s.prompter.clear();
    s.periodSwitch.returnToCurrent();
    EXPECT_FALSE(settings.isArchive());
    // The return restores the current table names for the session date and the working period for
    // today.
    EXPECT_EQ(settings.tableNames, PeriodTableNames::current(settings.sessionDate));
    EXPECT_EQ(settings.workingPeriodDate, s.home.clock().today().date());
    EXPECT_EQ(settings.arananSaha, 3);
    EXPECT_EQ(results(db), current) << "a report after the return never shows the closed month's figures";
    EXPECT_FALSE(db.tableExists(Location::Data, ResultTableSwap::heldDailyName()));
    EXPECT_EQ(s.prompter.texts(), QStringList{u"İşlem tamamlandı."_s});
}

// Opening June while May is open writes May's changed ArananSaha (8) to May's ini, then loads
// June's 4.
TEST(PeriodSwitch, FromOneClosedMonthToAnotherSavesTheFirstsSettingsAndStillReturnsTheCurrentResults)
{
    SwitchHome s;
    closeMonth(s.home, u"201105"_s, 7, true);
    closeMonth(s.home, u"201106"_s, 4, true);
    Database &db = s.home.db();
    const QString current = results(db);
    s.periodSwitch.openMonth(QDate(2011, 5, 1), u"2011  Mayıs"_s);
    s.home.settings().arananSaha = 8;
    s.periodSwitch.openMonth(QDate(2011, 6, 1), u"2011  Haziran"_s);
    EXPECT_EQ(s.home.settings().arananSaha, 4);
    EXPECT_TRUE(readFile(s.home.path() + u"Cfg/VelmoraVESK_1105.INI"_s).contains(u"ArananSaha=8"_s));
    EXPECT_EQ(db.scalar(u"SELECT DISTINCT \"AdSoyad\" FROM \"Sonuc\""_s).toString(), u"Ay 201106"_s);
    s.periodSwitch.returnToCurrent();
    EXPECT_EQ(results(db), current);
}

// The saved totals table has only two columns, so copying it fails; openMonth throws and
// everything stays as before, with no message shown.
TEST(PeriodSwitch, AFailedCopyLeavesResultsAndSettingsAsTheyWere)
{
    SwitchHome s;
    closeMonth(s.home, u"201105"_s, 7, false);
    Database &db = s.home.db();
    // A damaged save: the daily table copies, the totals cannot.
    db.createTable(Location::Data, u"Sc201105"_s, TableSchemas::sonuc().withoutAutoIncrement());
    db.exec(u"CREATE TABLE \"Tm201105\" (\"KayitNo\" TEXT, \"Sicil\" REAL)"_s);
    db.exec(u"INSERT INTO \"Tm201105\" VALUES ('bozuk', 10)"_s);
    const QString before = results(db);
    const PeriodTableNames names = s.home.settings().tableNames;

    EXPECT_THROW(s.periodSwitch.openMonth(QDate(2011, 5, 1), u"2011  Mayıs"_s), VeskError);
    EXPECT_EQ(results(db), before);
    EXPECT_FALSE(db.tableExists(Location::Data, ResultTableSwap::heldDailyName()));
    EXPECT_FALSE(s.home.settings().isArchive());
    EXPECT_EQ(s.home.settings().tableNames, names);
    EXPECT_EQ(s.home.settings().arananSaha, 3);
    EXPECT_TRUE(s.prompter.records().isEmpty());
}

// A month without Sc/Tm tables is still entered (archivePeriod is set) but warns and leaves the
// result tables untouched, both on opening and on return.
TEST(PeriodSwitch, AMonthWithoutSavedResultsWarnsAndKeepsTheResultTables)
{
    SwitchHome s;
    closeMonth(s.home, u"201105"_s, 7, false);
    Database &db = s.home.db();
    const QString before = results(db);
    EXPECT_EQ(s.periodSwitch.openMonth(QDate(2011, 5, 1), u"2011  Mayıs Dosyalar Eksik..."_s),
              PeriodSwitch::Result::NoSavedResults);
    ASSERT_EQ(s.prompter.records().size(), 1);
    EXPECT_EQ(s.prompter.records().first().caption, u"Uyarı"_s);
    EXPECT_EQ(s.prompter.records().first().text,
              u"\"2011  Mayıs Dosyalar Eksik...\" Dönemine ait puantajdosyası bulunamadı.\nBu dönemin raporlarını "
              "görmek için önce puantaj işlemi yapılmalıdır."_s);
    EXPECT_EQ(s.home.settings().archivePeriod, QDate(2011, 5, 1));
    EXPECT_EQ(results(db), before);
    s.periodSwitch.returnToCurrent();
    EXPECT_EQ(results(db), before);
}
