// Sequences of period switches, each step as its own program run (every run
// starts with the current data in its settings, as the command line does):
// whatever the order, the current results come back whole on the return.
#include "PeriodTestData.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "period/PeriodSwitch.h"
#include "period/ResultTableSwap.h"
#include "store/Database.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"
#include "timesheet/TimesheetRun.h"

#include <gtest/gtest.h>

using namespace PeriodTestData;
using namespace Qt::Literals::StringLiterals;

namespace {

QString results(Database &db)
{
    return digest(db, {u"Sonuc"_s, u"TopSonuc"_s});
}

QString dailyName(Database &db)
{
    return db.scalar(u"SELECT group_concat(DISTINCT \"AdSoyad\") FROM \"Sonuc\""_s).toString();
}

// A home with current results "Güncel", closed months 2011-05 and 2011-06
// with saved results and 2011-07 without.
struct SwitchHome
{
    SwitchHome()
    {
        putResults(home.db(), u"Sonuc"_s, u"TopSonuc"_s, u"Güncel"_s, 480);
        closeMonth(home, u"201105"_s, 7, true);
        closeMonth(home, u"201106"_s, 4, true);
        closeMonth(home, u"201107"_s, 5, false);
        current = results(home.db());
    }
    // One step as a fresh program run: "open yyyy-mm", "current", or
    // "commit yyyy-mm" (a switch stopped right after its table change
    // committed, before the program took the new state).
    void step(const QString &what)
    {
        ProgramSettings settings = ProgramSettings::forHome(home.settings().folder, home.clock());
        ScriptedPrompter prompter;
        PeriodSwitch periodSwitch(settings, prompter, home.clock());
        const QString verb = what.section(u' ', 0, 0);
        const QDate month = QDate::fromString(what.section(u' ', 1, 1) + u"-01"_s, Qt::ISODate);
        if (verb == u"open"_s)
            periodSwitch.openMonth(month, month.toString(u"yyyy  MM"_s));
        else if (verb == u"commit"_s)
            ResultTableSwap(home.db(), settings.tableNames).openSavedMonth(month);
        else
            periodSwitch.returnToCurrent();
    }
    TempHome home;
    QString current;
};

struct Sequence
{
    const char *name;
    QStringList steps;
    const char *openResults; // the daily results' names before the last step
};

void PrintTo(const Sequence &s, std::ostream *os)
{
    *os << s.name;
}

class PeriodSwitchSequence : public testing::TestWithParam<Sequence>
{
};

TEST_P(PeriodSwitchSequence, TheReturnBringsBackTheCurrentResults)
{
    SwitchHome s;
    const QStringList &steps = GetParam().steps;
    for (qsizetype i = 0; i + 1 < steps.size(); ++i)
        s.step(steps.at(i));
    EXPECT_EQ(dailyName(s.home.db()), QString::fromUtf8(GetParam().openResults));
    EXPECT_TRUE(ResultTableSwap(s.home.db(), s.home.settings().tableNames).holdsCurrentAside());
    s.step(steps.last());
    EXPECT_EQ(results(s.home.db()), s.current);
    ResultTableSwap swap(s.home.db(), s.home.settings().tableNames);
    EXPECT_FALSE(swap.holdsCurrentAside());
    EXPECT_FALSE(swap.openMonth().isValid());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PeriodSwitchSequence,
    testing::Values(Sequence {"OpenOneThenAnother", {u"open 2011-05"_s, u"open 2011-06"_s, u"current"_s}, "Ay 201106"},
                    Sequence {"OpenTheSameTwice", {u"open 2011-05"_s, u"open 2011-05"_s, u"current"_s}, "Ay 201105"},
                    Sequence {"OpenThreeIncludingOneWithoutResults",
                              {u"open 2011-05"_s, u"open 2011-07"_s, u"open 2011-06"_s, u"current"_s},
                              "Ay 201106"},
                    Sequence {"WithoutResultsFirst", {u"open 2011-07"_s, u"open 2011-05"_s, u"current"_s}, "Ay 201105"},
                    Sequence {"StoppedAfterTheCommit", {u"commit 2011-05"_s, u"current"_s}, "Ay 201105"},
                    Sequence {"StoppedAfterTheCommitThenAnother",
                              {u"commit 2011-05"_s, u"commit 2011-05"_s, u"open 2011-06"_s, u"current"_s},
                              "Ay 201106"}),
    [](const testing::TestParamInfo<Sequence> &info) { return std::string(info.param.name); });

TEST(PeriodSwitchRun, TheCurrentDataCannotBeComputedWhileAClosedMonthIsOpen)
{
    SwitchHome s;
    s.step(u"open 2011-05"_s);
    const QString open = results(s.home.db());
    TimesheetRequest request;
    request.from = QDate(2011, 5, 1);
    request.to = QDate(2011, 5, 31);
    const ProgramSettings currentData = ProgramSettings::forHome(s.home.settings().folder, s.home.clock());
    try {
        TimesheetRun(currentData).run(request);
        ADD_FAILURE() << "the run was not refused";
    } catch (const VeskError &e) {
        EXPECT_TRUE(e.message().contains(u"2011-05 ayının sonuçları açık"_s)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(u"Önce güncel bilgilere dönün"_s));
    }
    EXPECT_EQ(results(s.home.db()), open);
    s.step(u"current"_s);
    EXPECT_EQ(results(s.home.db()), s.current);
    EXPECT_NO_THROW(TimesheetRun(currentData).run(request));
}

// In the closed month itself the run is the month's: it replaces the month's
// results while the month is open, and the return still gives back the
// current ones.
TEST(PeriodSwitchRun, AClosedMonthsOwnRunStaysWithTheMonth)
{
    SwitchHome s;
    ScriptedPrompter prompter;
    ProgramSettings &settings = s.home.settings();
    PeriodSwitch periodSwitch(settings, prompter, s.home.clock());
    periodSwitch.openMonth(QDate(2011, 5, 1), u"2011  Mayıs"_s);
    TimesheetRequest request;
    request.from = QDate(2011, 5, 1);
    request.to = QDate(2011, 5, 31);
    TimesheetRun(settings).run(request);
    EXPECT_EQ(s.home.db().scalar(u"SELECT COUNT(*) FROM \"Sonuc\""_s).toInt(), 0) << "no persons in the month";
    periodSwitch.returnToCurrent();
    EXPECT_EQ(results(s.home.db()), s.current);
}

TEST(PeriodSwitchRun, AClosedMonthIsNotComputedOverTheCurrentResults)
{
    SwitchHome s;
    ScriptedPrompter prompter;
    ProgramSettings &settings = s.home.settings();
    PeriodSwitch(settings, prompter, s.home.clock()).openMonth(QDate(2011, 5, 1), u"2011  Mayıs"_s);
    s.step(u"current"_s); // another program run went back meanwhile
    TimesheetRequest request;
    request.from = QDate(2011, 5, 1);
    request.to = QDate(2011, 5, 31);
    EXPECT_THROW(TimesheetRun(settings).run(request), VeskError);
    EXPECT_EQ(results(s.home.db()), s.current);
}

// The same sequences through the command line.
TEST(PeriodSwitchCli, OpenAnotherComputeAndReturn)
{
    SwitchHome s;
    const QStringList home {u"--home"_s, s.home.path()};
    const CliResult first = runCli(QStringList {u"period"_s, u"--open"_s, u"2011-05"_s} + home);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const CliResult second = runCli(QStringList {u"period"_s, u"--open"_s, u"2011-06"_s} + home);
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    const CliResult compute = runCli(
        QStringList {u"compute"_s, u"--from"_s, u"2011-06-01"_s, u"--to"_s, u"2011-06-30"_s} + home);
    EXPECT_EQ(compute.exitCode, 1);
    EXPECT_TRUE(compute.err.contains(u"2011-06 ayının sonuçları açık"_s)) << compute.err.toStdString();
    EXPECT_EQ(dailyName(s.home.db()), u"Ay 201106"_s);
    const CliResult back = runCli(QStringList {u"period"_s, u"--current"_s} + home);
    ASSERT_EQ(back.exitCode, 0) << back.err.toStdString();
    EXPECT_EQ(results(s.home.db()), s.current);
}

} // namespace
