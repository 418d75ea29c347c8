/*
 * Tests PeriodSave, which copies the daily results table Sonuc and the totals table TopSonuc into
 * month tables named Sc and Tm followed by the year and two-digit month. Each test gets a fresh
 * database from TempHome, fills the result tables with putResults and then calls save with a
 * ScriptedPrompter whose queued answers reply to any question. The checks cover the month tables,
 * the texts shown, the returned Result and the months that savedMonths reports. Saving an already
 * saved month asks first, and a failing save leaves the earlier month tables as they were.
 */
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "store/TableSchemas.h"
#include "support/ExpectedTexts.h"
#include "support/TempHome.h"
#include "timesheet/PeriodSave.h"

#include <gtest/gtest.h>

namespace {
void putResults(Database &db, const QString &name)
{
    // Both tables are emptied first, so each call leaves exactly two daily rows (Cal 480 + 470 =
    // 950) and one totals row, all carrying the given name.
    db.exec(QStringLiteral("DELETE FROM \"Sonuc\""));
    db.exec(QStringLiteral("DELETE FROM \"TopSonuc\""));
    db.exec(QStringLiteral("INSERT INTO \"Sonuc\" (\"Sicil\", \"AdSoyad\", \"Cal\") VALUES (1, ?, 480), (1, ?, 470)"),
            {name, name});
    db.exec(QStringLiteral("INSERT INTO \"TopSonuc\" (\"Sicil\", \"AdSoyad\", \"Calsa\") VALUES (1, ?, 950)"), {name});
}
} // namespace

TEST(PeriodSave, SavesUnderYearAndMonthAndListsPairsOnly)
{
    TempHome home;
    Database &db = home.db();
    putResults(db, QStringLiteral("Ali Kaya"));
    PeriodSave save(db, home.settings().tableNames);
    EXPECT_EQ(save.personCount(), 1);
    ScriptedPrompter prompter;
    EXPECT_EQ(save.save(2004, 1, prompter), PeriodSave::Result::Saved);
    EXPECT_TRUE(db.tableExists(Location::Data, QStringLiteral("Sc200401")));
    EXPECT_TRUE(db.tableExists(Location::Data, QStringLiteral("Tm200401")));
    // The copied daily rows keep their sum, 480 + 470 = 950, and are numbered 1 and 2.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT sum(\"Cal\") FROM \"Sc200401\"")).toInt(), 950);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(\"KayitNo\") FROM \"Sc200401\"")).toString(),
              QStringLiteral("1,2"));
    EXPECT_EQ(prompter.texts(), QStringList{ExpectedTexts::PeriodSaved});

    // A daily table without its totals partner, and a month that is no month.
    db.createTable(Location::Data, QStringLiteral("Sc202403"), TableSchemas::sonuc().withoutAutoIncrement());
    db.createTable(Location::Data, QStringLiteral("Sc202413"), TableSchemas::sonuc().withoutAutoIncrement());
    db.createTable(Location::Data, QStringLiteral("Tm202413"), TableSchemas::topSonuc().withoutAutoIncrement());
    EXPECT_EQ(save.savedMonths(), (QList<PeriodSave::SavedMonth>{{2004, 1}}));
}

TEST(PeriodSave, SavingTheSameMonthAgainAsksFirst)
{
    TempHome home;
    Database &db = home.db();
    PeriodSave save(db, home.settings().tableNames);
    putResults(db, QStringLiteral("İlk"));
    ScriptedPrompter first;
    ASSERT_EQ(save.save(2024, 3, first), PeriodSave::Result::Saved);
    // A month saved for the first time raises no question, only one message.
    EXPECT_TRUE(first.records().size() == 1 && first.records().first().kind == QStringLiteral("message"));

    putResults(db, QStringLiteral("İkinci"));
    ScriptedPrompter no;
    // The overwrite question is the only prompt, and answering No returns Declined with Tm202403
    // still holding the first name.
    no.queueAnswer(Prompter::No);
    EXPECT_EQ(save.save(2024, 3, no), PeriodSave::Result::Declined);
    ASSERT_EQ(no.records().size(), 1);
    EXPECT_EQ(no.records().first().text, PeriodSave::overwriteQuestion());
    EXPECT_EQ(no.records().first().caption, QStringLiteral("Puantaj Kaydet"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"AdSoyad\" FROM \"Tm202403\"")).toString(), QString::fromUtf8("İlk"));

    ScriptedPrompter yes;
    yes.queueAnswer(Prompter::Yes);
    EXPECT_EQ(save.save(2024, 3, yes), PeriodSave::Result::Saved);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"AdSoyad\" FROM \"Tm202403\"")).toString(), QString::fromUtf8("İkinci"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"Sc202403\"")).toInt(), 2);
}

TEST(PeriodSave, MissingResultsFailWithoutTouchingAnEarlierSave)
{
    TempHome home;
    Database &db = home.db();
    PeriodSave save(db, home.settings().tableNames);
    putResults(db, QStringLiteral("Kalıcı"));
    ScriptedPrompter prompter;
    save.save(2024, 3, prompter);
    // With TopSonuc gone, the save throws VeskError even after Yes, and both month tables keep the
    // first save's rows.
    db.deleteTable(Location::Data, QStringLiteral("TopSonuc"));
    ScriptedPrompter yes;
    yes.queueAnswer(Prompter::Yes);
    EXPECT_THROW(save.save(2024, 3, yes), VeskError);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"Sc202403\"")).toInt(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"AdSoyad\" FROM \"Tm202403\"")).toString(), QString::fromUtf8("Kalıcı"));
}
