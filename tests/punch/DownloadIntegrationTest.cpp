#include "PunchTestData.h"

#include "common/VeskError.h"
#include "punch/FaceLogDownload.h"
#include "punch/HwDevCommCall.h"
#include "punch/LogDownload.h"
#include "punch/LogTerminalDrivers.h"
#include "punch/MessageLog.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"
#include "support/TermsimProcess.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace PunchTestData;

namespace {

// Users of the simulated terminals: person 25 with card 5000, user 26 whose
// card 6000 no person holds, and the leave card of leave type 4 (card 9004)
// taught under 904.
const QString kUsers = QStringLiteral("25,ALI VELI,5000,,0\n26,AYSE KAYA,6000,,0\n904,IZIN GOREV,9004,,0\n");

class DownloadIntegrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        key25 = addPerson(home.db(), PersonSpec(25, 5000));
        addPerson(home.db(), PersonSpec(26));
        addLeaveType(home.db(), 4, QStringLiteral("Görev"), 9004, 904);
    }

    QString file(const QString &name, const QString &text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8());
        return path;
    }

    // One simulated terminal of the family with the given log.
    void startTerminal(const QString &family, const QString &log)
    {
        sim = std::make_unique<TermsimProcess>(QStringList{QStringLiteral("--") + family, QStringLiteral("0"),
                                                           QStringLiteral("--users"), file(QStringLiteral("users.csv"), kUsers),
                                                           QStringLiteral("--log"), file(QStringLiteral("log.csv"), log)});
        ASSERT_TRUE(sim->isReady()) << sim->errorText().toStdString();
    }

    DeviceRow simDevice(qint64 no, const QString &model)
    {
        DeviceRow d = device(no, model);
        d.ip = sim->host();
        d.port = sim->port();
        return d;
    }

    LogOperationSummary download(LogOperation op, const DeviceRow &d)
    {
        LogDownload run(home.settings().folder, home.db(), home.clock(), &makeLogTerminal, log);
        return run.run(op, {d});
    }

    int logCount() { return sim->state(sim->port()).value(QStringLiteral("logCount")).toInt(-1); }
    QStringList journal() { return journalLines(home.settings().folder.depoDir() + QStringLiteral("Vlm20240315.txt")); }

    QTemporaryDir dir;
    TempHome home;
    std::unique_ptr<TermsimProcess> sim;
    MessageLog log;
    qint64 key25 = 0;
};

} // namespace

TEST_F(DownloadIntegrationTest, StandartTerminalWithYear2000LeaveCardsAndAStrangersCard)
{
    startTerminal(QStringLiteral("zk"), QStringLiteral("25,2024-03-14 08:30:00\n"
                                                       "25,2000-01-01 00:00:00\n"
                                                       "26,2024-03-14 08:31:00\n"
                                                       "904,2024-03-14 12:00:00\n"
                                                       "25,2024-03-14 13:30:00\n"
                                                       "904,2024-03-14 14:00:00\n"
                                                       "25,2024-03-14 15:01:00\n"));
    const LogOperationSummary s = download(LogOperation::DownloadAndErase, simDevice(1, QStringLiteral("Standart")));
    EXPECT_EQ(s.devicesFailed, 0);
    const QString port = QString::number(sim->port());
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("Bağlantı deneniyor [ Kapı 1 ] ' 127.0.0.1 '"),
                                        QStringLiteral("Bağlantı sağlandı [ Kapı 1 ]"),
                                        QStringLiteral("     Kayıtlar aktarılıyor..."),
                                        QStringLiteral("     Aktarım tamamlandı... 7 Kayıt aktarıldı"),
                                        QStringLiteral("     Kayıtlar Silindi"),
                                        QStringLiteral("TOPLAM: 7 Kayıt aktarıldı")}));
    EXPECT_EQ(logCount(), 0);
    EXPECT_EQ(movements(home.db()), (QList<Movement>{{key25, at(QStringLiteral("14.03.2024 08:30")), 1, 0, 0},
                                                     {key25, at(QStringLiteral("14.03.2024 13:30")), 1, 0, 0},
                                                     {key25, at(QStringLiteral("14.03.2024 15:01")), 1, 4, 0}}));
    EXPECT_EQ(journal(), (QStringList{QStringLiteral("001 0000005000 0000000025 14.03.2024 08:30:00 0000000025 00000"),
                                      QStringLiteral("001 0000006000 0000000000 14.03.2024 08:31:00 0000000026 00000"),
                                      QStringLiteral("001 0000005000 0000000025 14.03.2024 13:30:00 0000000025 00000"),
                                      QStringLiteral("001 0000005000 0000000025 14.03.2024 15:01:00 0000000025 00004")}));
}

TEST_F(DownloadIntegrationTest, TwoYear2000RecordsOfFiveKeepTheStandartLog)
{
    startTerminal(QStringLiteral("zk"), QStringLiteral("25,2024-03-14 08:00:00\n25,2000-01-01 00:00:00\n"
                                                       "25,2024-03-14 09:00:00\n25,2000-01-02 00:00:00\n"
                                                       "25,2024-03-14 10:00:00\n"));
    download(LogOperation::DownloadAndErase, simDevice(1, QStringLiteral("Standart")));
    EXPECT_EQ(logCount(), 5);
    EXPECT_EQ(movements(home.db()).size(), 3);
    EXPECT_EQ(log.lines().last(), QStringLiteral("TOPLAM: 5 Kayıt. Aktarım tamamlanamadı!!!"));
}

TEST_F(DownloadIntegrationTest, AnEraseOnlyRunEmptiesTheStandartLogWithoutATotal)
{
    startTerminal(QStringLiteral("zk"), QStringLiteral("25,2024-03-14 08:00:00\n25,2000-01-01 00:00:00\n"));
    download(LogOperation::EraseOnly, simDevice(1, QStringLiteral("Standart")));
    EXPECT_EQ(logCount(), 0);
    EXPECT_TRUE(movements(home.db()).isEmpty());
    EXPECT_EQ(log.lines().last(), QStringLiteral("     Kayıtlar Silindi"));
}

TEST_F(DownloadIntegrationTest, AVisioTerminalIsErasedAfterTheDownload)
{
    startTerminal(QStringLiteral("visio"), QStringLiteral("25,2024-03-14 08:00:00\n25,2000-01-01 00:00:00\n"
                                                          "25,2000-01-02 00:00:00\n27,2024-03-14 09:00:00\n"));
    download(LogOperation::DownloadAndErase, simDevice(7, QStringLiteral("Visio")));
    EXPECT_EQ(logCount(), 0);
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("Bağlantı deneniyor [ Kapı 7 ] ' 127.0.0.1 '"),
                                        QStringLiteral("     Kayıtlar aktarılıyor..."),
                                        QStringLiteral("     Aktarım tamamlandı... 2 Kayıt aktarıldı"),
                                        QStringLiteral("     Kayıtlar Silindi"),
                                        QStringLiteral("TOPLAM: 2 Kayıt aktarıldı")}));
    EXPECT_EQ(movements(home.db()), (QList<Movement>{{key25, at(QStringLiteral("14.03.2024 08:00")), 7, 0, 0}}));
    EXPECT_EQ(journal(), (QStringList{QStringLiteral("007 0000000000 0000000025 14.03.2024 08:00:00 0000000025 00000"),
                                      QStringLiteral("007 0000000000 0000000000 14.03.2024 09:00:00 0000000027 00000")}));
}

TEST_F(DownloadIntegrationTest, AFaceTerminalIsReadByEnrolmentNumberAndErasedWhenComplete)
{
    startTerminal(QStringLiteral("face"), QStringLiteral("25,2024-03-14 08:00:00\n25,2000-01-01 00:00:00\n"
                                                         "0,2024-03-14 08:05:00\n5000,2024-03-14 09:00:00\n"));
    HwDevCommCall call;
    FaceLogDownload run(home.settings().folder, home.db(), home.clock(), call, log);
    DeviceRow face = simDevice(2, QStringLiteral("FaceID"));
    DeviceRow serial = face;
    serial.haberlesme = QStringLiteral("RS232"); // passed over without a word
    const LogOperationSummary s = run.run(LogOperation::DownloadAndErase, {serial, face});
    EXPECT_EQ(s.devicesFailed, 0);
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("Bağlantı deneniyor [ Kapı 2 ] ' 127.0.0.1 '"),
                                        QStringLiteral("Bağlantı sağlandı [ Kapı 2 ]"),
                                        QStringLiteral("     Kayıtlar aktarılıyor..."),
                                        QStringLiteral("     Aktarım tamamlandı... 4 Kayıt aktarıldı"),
                                        QStringLiteral("     Kayıtlar Silindi"),
                                        QStringLiteral("TOPLAM: 4 Kayıt aktarıldı")}));
    EXPECT_EQ(logCount(), 0);
    EXPECT_EQ(movements(home.db()), (QList<Movement>{{key25, at(QStringLiteral("14.03.2024 08:00")), 2, 0, 0}}));
    // A face terminal reports no card: 5000 is an enrolment number nobody has.
    EXPECT_EQ(journal(), (QStringList{QStringLiteral("002 0000000000 0000000025 14.03.2024 08:00:00 0000000025 00000"),
                                      QStringLiteral("002 0000000000 0000000000 14.03.2024 09:00:00 0000005000 00000")}));
}

TEST_F(DownloadIntegrationTest, AnUnreachableFaceTerminalIsReportedAndSkipped)
{
    HwDevCommCall call;
    FaceLogDownload run(home.settings().folder, home.db(), home.clock(), call, log);
    DeviceRow face = device(2, QStringLiteral("FaceID"));
    face.port = 1; // nothing listens there
    EXPECT_EQ(run.run(LogOperation::Download, {face}).devicesFailed, 1);
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines()[1].startsWith(QStringLiteral("       Hata : "))) << log.lines()[1].toStdString();
}

TEST_F(DownloadIntegrationTest, TheCommandLineDownloadsTheTickedDevices)
{
    startTerminal(QStringLiteral("zk"), QStringLiteral("25,2024-03-14 08:30:00\n25,2024-03-14 17:30:00\n"));
    addDevice(home.db(), simDevice(1, QStringLiteral("Standart")));
    DeviceRow unticked = simDevice(2, QStringLiteral("Standart"));
    unticked.secili = QStringLiteral("HAYIR");
    unticked.port = 1;
    addDevice(home.db(), unticked);

    const CliResult r = runCli({QStringLiteral("download"), QStringLiteral("--home"), home.path(), QStringLiteral("--erase")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Bağlantı deneniyor [ Kapı 1 ] ' 127.0.0.1 '\n"
                                    "Bağlantı sağlandı [ Kapı 1 ]\n"
                                    "     Kayıtlar aktarılıyor...\n"
                                    "     Aktarım tamamlandı... 2 Kayıt aktarıldı\n"
                                    "     Kayıtlar Silindi\n"
                                    "TOPLAM: 2 Kayıt aktarıldı\n"));
    EXPECT_EQ(movements(home.db()).size(), 2);
    EXPECT_EQ(logCount(), 0);
    const QStringList journals = QDir(home.settings().folder.depoDir()).entryList({QStringLiteral("Vlm*.txt")});
    ASSERT_EQ(journals.size(), 1);
    EXPECT_EQ(journalLines(home.settings().folder.depoDir() + journals.first()).size(), 2);

    const CliResult unknown = runCli({QStringLiteral("download"), QStringLiteral("--home"), home.path(),
                                      QStringLiteral("--device"), QStringLiteral("9")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Cihaz bulunamadı: 9"))) << unknown.err.toStdString();

    // The unticked device is taken when named; it cannot be reached.
    const CliResult failed = runCli({QStringLiteral("download"), QStringLiteral("--home"), home.path(),
                                     QStringLiteral("--device"), QStringLiteral("2")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.out.contains(QStringLiteral("       Hata ("))) << failed.out.toStdString();
    EXPECT_TRUE(failed.out.contains(QStringLiteral("Cihaza bağlanılamadı ("))) << failed.out.toStdString();
}
