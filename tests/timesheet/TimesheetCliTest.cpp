#include "settings/ProgramSettings.h"
#include "store/Database.h"
#include "support/CliRunner.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    };
    for (const QStringList &args : bad) {
        const CliResult r = runCli(QStringList{QStringLiteral("compute")} + home(dir) + args);
        EXPECT_EQ(r.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("vesk-cli compute: "))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    }
    EXPECT_EQ(digest(dir.path(), QStringLiteral("Sonuc")), before);
}

} // namespace
