#include "store/Database.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {
QString s(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

TEST(BulkCommand, PunchesAndLeaveForTheSelectedPersons)
{
    TempHome home;
    Database &db = home.db();
    db.exec(s("INSERT INTO \"Mesai\" (\"No\", \"Ad\", \"BasMesai\", \"BitMesai\", \"HHT\", \"Tatil1\") "
              "VALUES (1, 'Gece', '22:00:00', '06:00:00', 7, 6)"));
    db.exec(s("INSERT INTO \"Izin\" (\"No\", \"Ad\") VALUES (2, 'Mazeret')"));
    db.exec(s("INSERT INTO \"Personel\" (\"NO\", \"ISIM\") VALUES (1, 'Ali'), (2, 'Ayşe')"));
    db.exec(s("INSERT INTO kok.\"PerSec\" (\"KAYITNO\") SELECT \"KAYITNO\" FROM \"Personel\" WHERE \"NO\" = 2"));
    const QStringList homeArgs = {s("--home"), home.path()};

    const CliResult punches = runCli(QStringList{s("bulk"), s("punches"), s("--from"), s("04.03.2024"), s("--to"),
                                                 s("10.03.2024"), s("--shift"), s("1"), s("--selected")}
                                     + homeArgs);
    ASSERT_EQ(punches.exitCode, 0) << punches.err.toStdString();
    EXPECT_TRUE(punches.out.startsWith(s("1 kişi, 10 satır, 0 atlandı, "))) << punches.out.toStdString();
    EXPECT_EQ(db.scalar(s("SELECT count(*) FROM \"Kayitlar\" k JOIN \"Personel\" p ON p.\"KAYITNO\" = k.\"KAYITNO\" "
                          "WHERE p.\"NO\" = 2 AND k.\"DUZ\" = 10"))
                  .toInt(),
              10);
    EXPECT_EQ(db.scalar(s("SELECT max(\"GIRIS\") FROM \"Kayitlar\"")).toString(), s("2024-03-09 06:00:00"));

    const CliResult leave = runCli(QStringList{s("bulk"), s("leave"), s("--start"), s("04.03.2024 08:00"), s("--end"),
                                               s("04.03.2024 10:30"), s("--type"), s("2")}
                                   + homeArgs);
    ASSERT_EQ(leave.exitCode, 0) << leave.err.toStdString();
    EXPECT_TRUE(leave.out.startsWith(s("2 kişi, 2 satır, 0 atlandı, "))) << leave.out.toStdString();
}

TEST(BulkCommand, BadRequestsAreRefusedWithOneLine)
{
    TempHome home;
    const QStringList homeArgs = {s("--home"), home.path()};
    const CliResult backwards = runCli(QStringList{s("bulk"), s("leave"), s("--start"), s("04.03.2024 10:00"), s("--end"),
                                                   s("04.03.2024 08:00"), s("--type"), s("1")}
                                       + homeArgs);
    EXPECT_EQ(backwards.exitCode, 2);
    EXPECT_EQ(backwards.err, s("vesk-cli bulk: İzin bitişi başlangıcından sonra olmalı.\n"));
    const CliResult unknown = runCli(QStringList{s("bulk"), s("vacation")} + homeArgs);
    EXPECT_EQ(unknown.exitCode, 2);
    const CliResult noTime = runCli(QStringList{s("bulk"), s("leave"), s("--start"), s("04.03.2024"), s("--end"),
                                                s("05.03.2024 08:00"), s("--type"), s("1")}
                                    + homeArgs);
    EXPECT_EQ(noTime.exitCode, 2);
    EXPECT_TRUE(noTime.err.contains(s("--start okunamadı"))) << noTime.err.toStdString();
}

TEST(BulkCommand, ARunWhoseEveryWriteFailsEndsNonZeroWithTheReason)
{
    TempHome home;
    Database &db = home.db();
    db.exec(s("INSERT INTO \"Izin\" (\"No\", \"Ad\") VALUES (2, 'Mazeret')"));
    db.exec(s("INSERT INTO \"Personel\" (\"NO\", \"ISIM\") VALUES (7, 'Ali'), (8, 'Ayşe')"));
    db.exec(s("CREATE TRIGGER izin_engeli BEFORE INSERT ON \"Izinler\" BEGIN SELECT RAISE(ABORT, 'izinler kilitli'); END"));

    const CliResult r = runCli({s("bulk"), s("leave"), s("--start"), s("04.03.2024 08:00"), s("--end"),
                                s("04.03.2024 10:30"), s("--type"), s("2"), s("--home"), home.path()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.startsWith(s("0 kişi, 0 satır, 2 atlandı, "))) << r.out.toStdString();
    EXPECT_EQ(r.err, s("vesk-cli bulk: 2 personel atlandı; ilk hata: 7 Ali: izinler kilitli\n"));
    EXPECT_EQ(db.scalar(s("SELECT count(*) FROM \"Izinler\"")).toInt(), 0);
}

namespace {
std::unique_ptr<QProcess> startCli(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->start(s(VESK_BINARY_DIR "/vesk-cli"), arguments);
    process->waitForStarted();
    return process;
}

QString finish(QProcess &process)
{
    process.waitForFinished(120000);
    return QString::fromUtf8(process.readAllStandardError());
}
} // namespace

TEST(BulkCommand, BulkPunchesAndATimesheetRunStartedTogetherNeverMix)
{
    QTemporaryDir dir;
    const QStringList homeArgs = {s("--home"), dir.path()};
    ASSERT_EQ(runCli(QStringList{s("demo"), s("--persons"), s("40"), s("--from"), s("2026-03-01"),
                                 s("--to"), s("2026-03-31")}
                     + homeArgs)
                  .exitCode,
              0);
    Database db(dir.path() + s("/Veri/VelmoraVESK.db"), dir.path() + s("/Veri/VelmoraVESKKok.db"));
    const int shift = db.scalar(s("SELECT min(\"No\") FROM \"Mesai\"")).toInt();
    const QStringList bulk = QStringList{s("bulk"), s("punches"), s("--from"), s("01.04.2026"), s("--to"),
                                         s("30.04.2026"), s("--shift"), QString::number(shift)}
        + homeArgs;
    const QStringList compute =
        QStringList{s("compute"), s("--from"), s("01.04.2026"), s("--to"), s("30.04.2026")} + homeArgs;
    const auto seenInApril = [&db] {
        return db.scalar(s("SELECT count(DISTINCT \"Sicil\") FROM \"Sonuc\" WHERE \"Giris\" IS NOT NULL "
                           "AND \"Giris\" >= '2026-04-01'"))
            .toInt();
    };
    ASSERT_EQ(runCli(bulk).exitCode, 0);
    ASSERT_EQ(runCli(compute).exitCode, 0);
    const int everyone = seenInApril();
    ASSERT_GT(everyone, 0);
    const auto refused = [](const QString &err) { return err.contains(s("o bittikten sonra"), Qt::CaseInsensitive); };
    int computedAfterBulk = 0;
    for (int trial = 0; trial < 10; ++trial) {
        SCOPED_TRACE(trial);
        db.exec(s("DELETE FROM \"Kayitlar\" WHERE \"DUZ\" = 10"));
        // Alternate which starts first, so that either may find the other
        // holding the tables.
        auto first = startCli(trial % 2 ? compute : bulk);
        auto second = startCli(trial % 2 ? bulk : compute);
        const QString firstErr = finish(*first);
        const QString secondErr = finish(*second);
        QProcess &bulkRun = trial % 2 ? *second : *first;
        QProcess &computeRun = trial % 2 ? *first : *second;
        const QString &computeErr = trial % 2 ? firstErr : secondErr;
        // Each either ran whole or was refused with the one-at-a-time message.
        const QString &bulkErr = trial % 2 ? secondErr : firstErr;
        ASSERT_TRUE(bulkRun.exitCode() == 0 || refused(bulkErr)) << bulkErr.toStdString();
        ASSERT_TRUE(computeRun.exitCode() == 0 || refused(computeErr)) << computeErr.toStdString();
        if (computeRun.exitCode() != 0)
            continue;
        // April has no punches but the bulk ones: the run saw them for all
        // persons or for none.
        const int seen = seenInApril();
        EXPECT_TRUE(seen == 0 || seen == everyone) << seen << " of " << everyone;
        if (seen == everyone)
            ++computedAfterBulk;
    }
    EXPECT_GT(computedAfterBulk, 0);
}
