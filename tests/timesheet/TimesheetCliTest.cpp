#include "common/VeskError.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"
#include "store/RunLock.h"
#include "store/StagedTable.h"
#include "support/CliRunner.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QThread>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList home(const QTemporaryDir &dir)
{
    return {QStringLiteral("--home"), dir.path()};
}

// Every row of a table, column by column, in key order, as one digest.
QByteArray digest(const QString &dir, const QString &table)
{
    const ProgramSettings settings = ProgramSettings::forHome(ProgramFolder(dir));
    Database db(settings.dataFile(), settings.rootFile());
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(table));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (q.next()) {
        for (int i = 0; i < q.record().count(); ++i) {
            hash.addData(q.value(i).isNull() ? QByteArray("\x01") : q.value(i).toString().toUtf8());
            hash.addData(QByteArray("\x00", 1));
        }
    }
    return hash.result().toHex();
}

std::unique_ptr<QProcess> startCli(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->start(QStringLiteral(VESK_BINARY_DIR "/vesk-cli"), arguments);
    process->waitForStarted();
    return process;
}

QStringList demoOptions(int persons)
{
    return {QStringLiteral("--persons"), QString::number(persons), QStringLiteral("--from"), QStringLiteral("2024-03-01"),
            QStringLiteral("--to"), QStringLiteral("2024-03-31")};
}

QStringList computeOptions(const char *from, const char *to)
{
    return {QStringLiteral("--from"), QString::fromLatin1(from), QStringLiteral("--to"), QString::fromLatin1(to)};
}

const QString BusyText = QStringLiteral("başka bir iş istasyonunda ya da pencerede hesaplanıyor");

TEST(TimesheetCli, DemoMonthOfTwoHundredComputesTheSameTablesTwice)
{
    QTemporaryDir dir;
    const CliResult demo = runCli(QStringList{QStringLiteral("demo")} + home(dir)
                                  + QStringList{QStringLiteral("--persons"), QStringLiteral("200"), QStringLiteral("--from"),
                                                QStringLiteral("2024-03-01"), QStringLiteral("--to"), QStringLiteral("31.03.2024")});
    ASSERT_EQ(demo.exitCode, 0) << demo.err.toStdString();
    EXPECT_TRUE(demo.out.startsWith(QStringLiteral("200 kişi, "))) << demo.out.toStdString();

    const QStringList compute = QStringList{QStringLiteral("compute")} + home(dir)
        + QStringList{QStringLiteral("--from"), QStringLiteral("01.03.2024"), QStringLiteral("--to"), QStringLiteral("2024-03-31")};
    const CliResult first = runCli(compute);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("200 kişi, "))) << first.out.toStdString();
    const QByteArray daily = digest(dir.path(), QStringLiteral("Sonuc"));
    const QByteArray totals = digest(dir.path(), QStringLiteral("TopSonuc"));

    const CliResult second = runCli(compute);
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(second.out.section(QLatin1Char(','), 0, 1), first.out.section(QLatin1Char(','), 0, 1));
    EXPECT_EQ(digest(dir.path(), QStringLiteral("Sonuc")), daily);
    EXPECT_EQ(digest(dir.path(), QStringLiteral("TopSonuc")), totals);

    // The run's range and switch are kept for the reports.
    ProgramSettings settings = ProgramSettings::forHome(ProgramFolder(dir.path()));
    EXPECT_EQ(settings.rapBaslangic.date(), QDate(2024, 3, 1));
    EXPECT_EQ(settings.rapBitis.date(), QDate(2024, 3, 31));
    EXPECT_FALSE(settings.secilenler);
}

TEST(TimesheetCli, DemoIsDeterministicAndRefusesAHomeWithPersons)
{
    QTemporaryDir a;
    QTemporaryDir b;
    const QStringList options{QStringLiteral("--persons"), QStringLiteral("25"), QStringLiteral("--from"),
                              QStringLiteral("2024-02-01"), QStringLiteral("--to"), QStringLiteral("2024-02-29"),
                              QStringLiteral("--seed"), QStringLiteral("7")};
    ASSERT_EQ(runCli(QStringList{QStringLiteral("demo")} + home(a) + options).exitCode, 0);
    ASSERT_EQ(runCli(QStringList{QStringLiteral("demo")} + home(b) + options).exitCode, 0);
    for (const char *table : {"Personel", "Kayitlar", "Izinler", "Ekucret", "Mesai", "Tatil", "Takgun"})
        EXPECT_EQ(digest(a.path(), QString::fromLatin1(table)), digest(b.path(), QString::fromLatin1(table))) << table;

    const CliResult again = runCli(QStringList{QStringLiteral("demo")} + home(a) + options);
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("personel kayıtları var"))) << again.err.toStdString();
}

TEST(TimesheetCli, BadDatesExitWithTwoAndLeaveTheResultsAlone)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(QStringList{QStringLiteral("demo")} + home(dir)
                     + QStringList{QStringLiteral("--persons"), QStringLiteral("3"), QStringLiteral("--from"),
                                   QStringLiteral("2024-03-01"), QStringLiteral("--to"), QStringLiteral("2024-03-10")})
                  .exitCode,
              0);
    ASSERT_EQ(runCli(QStringList{QStringLiteral("compute")} + home(dir)
                     + QStringList{QStringLiteral("--from"), QStringLiteral("2024-03-01"), QStringLiteral("--to"),
                                   QStringLiteral("2024-03-10")})
                  .exitCode,
              0);
    const QByteArray before = digest(dir.path(), QStringLiteral("Sonuc"));

    const QList<QStringList> bad = {
        {QStringLiteral("--from"), QStringLiteral("2024-03-10"), QStringLiteral("--to"), QStringLiteral("2024-03-01")},
        {QStringLiteral("--from"), QStringLiteral("31.02.2024"), QStringLiteral("--to"), QStringLiteral("2024-03-01")},
        {QStringLiteral("--from"), QStringLiteral("dün"), QStringLiteral("--to"), QStringLiteral("2024-03-01")},
        {QStringLiteral("--to"), QStringLiteral("2024-03-01")},
        {QStringLiteral("--from"), QStringLiteral("0001-01-01"), QStringLiteral("--to"), QStringLiteral("9999-12-31")},
        {QStringLiteral("--from"), QStringLiteral("31.12.1899"), QStringLiteral("--to"), QStringLiteral("2024-03-01")},
        {QStringLiteral("--from"), QStringLiteral("2024-03-01"), QStringLiteral("--to"), QStringLiteral("2025-03-02")},
    };
    for (const QStringList &args : bad) {
        const CliResult r = runCli(QStringList{QStringLiteral("compute")} + home(dir) + args);
        EXPECT_EQ(r.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("vesk-cli compute: "))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    }
    EXPECT_EQ(digest(dir.path(), QStringLiteral("Sonuc")), before);
}

// Two workstations (here: two processes) start a run on one data folder at
// nearly the same moment, again and again: every time the tables hold one
// whole run, and a run that did not compute said so.
TEST(TimesheetCli, RunsStartedTogetherNeverMixTheirRows)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(QStringList{QStringLiteral("demo")} + home(dir) + demoOptions(300)).exitCode, 0);
    const QStringList compute = QStringList{QStringLiteral("compute")} + home(dir) + computeOptions("2024-03-01", "2024-03-31");
    ASSERT_EQ(runCli(compute).exitCode, 0);
    const QByteArray daily = digest(dir.path(), QStringLiteral("Sonuc"));
    const QByteArray totals = digest(dir.path(), QStringLiteral("TopSonuc"));

    for (int round = 0; round < 6; ++round) {
        auto first = startCli(compute);
        QThread::msleep(round * 10);
        auto second = startCli(compute);
        for (QProcess *p : {first.get(), second.get()}) {
            ASSERT_TRUE(p->waitForFinished(120000));
            ASSERT_EQ(p->exitStatus(), QProcess::NormalExit);
            const QString err = QString::fromUtf8(p->readAllStandardError());
            // Waiting for the first, or told that it is going on.
            if (p->exitCode() != 0) {
                EXPECT_EQ(p->exitCode(), 1);
                EXPECT_TRUE(err.contains(BusyText)) << err.toStdString();
            }
        }
        EXPECT_EQ(digest(dir.path(), QStringLiteral("TopSonuc")), totals) << "round " << round;
        EXPECT_EQ(digest(dir.path(), QStringLiteral("Sonuc")), daily) << "round " << round;
    }

    // A run that goes on for longer than the second one waits: refused,
    // with the message, and the tables stay.
    const ProgramSettings settings = ProgramSettings::forHome(ProgramFolder(dir.path()));
    RunLock elsewhere(settings.dataFile(), QStringLiteral("Sonuc"));
    ASSERT_TRUE(elsewhere.tryAcquire(0));
    const CliResult refused = runCli(QStringList{QStringLiteral("compute")} + home(dir)
                                     + computeOptions("2024-03-01", "2024-03-05"));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.startsWith(QStringLiteral("vesk-cli compute: ")));
    EXPECT_TRUE(refused.err.contains(BusyText)) << refused.err.toStdString();
    EXPECT_EQ(refused.err.count(QLatin1Char('\n')), 1);
    EXPECT_EQ(digest(dir.path(), QStringLiteral("Sonuc")), daily);
    EXPECT_EQ(ProgramSettings::forHome(ProgramFolder(dir.path())).rapBitis.date(), QDate(2024, 3, 31));
}

// A run killed part-way (power cut, crash) leaves the result tables exactly
// as the run before it left them, and the next run goes ahead.
TEST(TimesheetCli, AKilledRunLeavesTheTablesAsTheyWere)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(QStringList{QStringLiteral("demo")} + home(dir) + demoOptions(2000)).exitCode, 0);
    ASSERT_EQ(runCli(QStringList{QStringLiteral("compute")} + home(dir) + computeOptions("2024-03-04", "2024-03-08")).exitCode, 0);
    const QByteArray daily = digest(dir.path(), QStringLiteral("Sonuc"));
    const QByteArray totals = digest(dir.path(), QStringLiteral("TopSonuc"));

    const QStringList month = QStringList{QStringLiteral("compute")} + home(dir) + computeOptions("2024-03-01", "2024-03-31");
    auto run = startCli(month);
    // The run holds its lock from the start to the end: wait until it does,
    // then give it time to commit a few batches before the kill.
    const ProgramSettings settings = ProgramSettings::forHome(ProgramFolder(dir.path()));
    bool running = false;
    for (int i = 0; i < 2000 && !running && run->state() == QProcess::Running; ++i) {
        RunLock probe(settings.dataFile(), QStringLiteral("Sonuc"));
        running = !probe.tryAcquire(0);
        if (!running) {
            probe.release();
            QThread::msleep(5);
        }
    }
    ASSERT_TRUE(running) << "the run was not seen holding its lock";
    // Kill it as soon as it has committed rows of its own: a fixed delay
    // would let a fast machine finish the run first.
    const QString work = Database::qualified(Location::Data, StagedTable::workName(QStringLiteral("Sonuc")));
    int committed = 0;
    for (int i = 0; i < 4000 && committed == 0 && run->state() == QProcess::Running; ++i) {
        try {
            Database reader(settings.dataFile(), settings.rootFile());
            committed = reader.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(work)).toInt();
        } catch (const VeskError &) {
            // The work table is not committed yet.
        }
        if (committed == 0)
            QThread::msleep(5);
    }
    ASSERT_EQ(run->state(), QProcess::Running) << "the run ended before it could be killed: make the site larger";
    run->kill();
    ASSERT_TRUE(run->waitForFinished(10000));
    EXPECT_EQ(run->exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(digest(dir.path(), QStringLiteral("Sonuc")), daily);
    EXPECT_EQ(digest(dir.path(), QStringLiteral("TopSonuc")), totals);
    {
        // The run had committed rows of its own, in its work table only.
        Database db(settings.dataFile(), settings.rootFile());
        EXPECT_GT(db.scalar(QStringLiteral("SELECT count(*) FROM %1")
                                .arg(Database::qualified(Location::Data, StagedTable::workName(QStringLiteral("Sonuc")))))
                      .toInt(),
                  0);
    }

    // Nothing of the killed run stays in the way: the lock went with it,
    // and its half-filled work tables go with the next run.
    const CliResult again = runCli(month);
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.startsWith(QStringLiteral("2000 kişi, "))) << again.out.toStdString();
    EXPECT_NE(digest(dir.path(), QStringLiteral("Sonuc")), daily);
    Database db(settings.dataFile(), settings.rootFile());
    EXPECT_FALSE(db.tableExists(Location::Data, StagedTable::workName(QStringLiteral("Sonuc"))));
    EXPECT_FALSE(db.tableExists(Location::Data, StagedTable::workName(QStringLiteral("TopSonuc"))));
}

} // namespace
