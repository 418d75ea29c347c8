#include "common/Clock.h"
#include "punch/visio/TSBXPC.h"
#include "punch/visio/VisioLine.h"
#include "support/TermsimProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class VisioClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile log(m_dir.filePath(QStringLiteral("log.csv")));
        log.open(QIODevice::WriteOnly);
        log.write("25,2024-01-05 08:30:00\n26,2024-01-05 08:31:10\n25,2000-01-01 00:00:00\n");
        log.close();
        m_sim = std::make_unique<TermsimProcess>(QStringList{QStringLiteral("--visio"), QStringLiteral("0"),
                                                             QStringLiteral("--machine"), QStringLiteral("4"),
                                                             QStringLiteral("--log"), log.fileName()});
        ASSERT_TRUE(m_sim->isReady()) << m_sim->errorText().toStdString();
        m_visio.setMachineType(QStringLiteral("Realand"));
        m_visio.setClock(&m_clock);
    }

    bool connect() { return m_visio.connectTcpip(4, m_sim->host(), m_sim->port(), 0); }

    QTemporaryDir m_dir;
    std::unique_ptr<TermsimProcess> m_sim;
    FixedClock m_clock{Moment::fromDateTime(QDate(2029, 8, 9), QTime(10, 11, 12))};
    TSBXPC m_visio;
};

TEST_F(VisioClientTest, DownloadsAndEmptiesTheLog)
{
    ASSERT_TRUE(connect()) << m_visio.lastError();
    ASSERT_TRUE(m_visio.enableDevice(false));
    ASSERT_TRUE(m_visio.readAllGLogData());
    QList<TerminalLogRecord> records;
    TerminalLogRecord r;
    while (m_visio.getAllGLogData(r))
        records.append(r);
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[1].enrolment, 26);
    EXPECT_EQ(records[1].moment(), QDateTime(QDate(2024, 1, 5), QTime(8, 31, 10)));
    EXPECT_EQ(records[2].year, 2000);

    ASSERT_TRUE(m_visio.emptyGeneralLogData());
    EXPECT_FALSE(m_visio.readAllGLogData());
    EXPECT_EQ(m_visio.lastError(), TSBXPC::NoData);
    ASSERT_TRUE(m_visio.enableDevice(true));
    m_visio.disconnectDevice();
    EXPECT_FALSE(m_visio.isConnected());
}

TEST_F(VisioClientTest, WritesAndReadsEnrolmentData)
{
    ASSERT_TRUE(connect());
    QList<qint32> finger(VisioLine::FingerValues, 0);
    for (int i = 0; i < finger.size(); ++i)
        finger[i] = i * 7 - 100;
    ASSERT_TRUE(m_visio.setEnrollData1(25, 2, 0, finger, 0));
    ASSERT_TRUE(m_visio.setEnrollData1(25, TSBXPC::PasswordBackup, 0, {}, 4321));
    ASSERT_TRUE(m_visio.setEnrollData1(25, TSBXPC::CardBackup, 0, {}, 9988776));
    EXPECT_FALSE(m_visio.setEnrollData1(25, 3, 0, QList<qint32>(10, 1), 0));
    EXPECT_EQ(m_visio.lastError(), TSBXPC::InvalidParameter);

    int privilege = -1;
    QList<qint32> back;
    qint64 value = 0;
    ASSERT_TRUE(m_visio.getEnrollData1(25, 2, privilege, back, value));
    EXPECT_EQ(back, finger);
    ASSERT_TRUE(m_visio.getEnrollData1(25, TSBXPC::CardBackup, privilege, back, value));
    EXPECT_EQ(value, 9988776);
    ASSERT_TRUE(m_visio.getEnrollData1(25, TSBXPC::PasswordBackup, privilege, back, value));
    EXPECT_EQ(value, 4321);
    EXPECT_FALSE(m_visio.getEnrollData1(25, 5, privilege, back, value));
    EXPECT_EQ(m_visio.lastError(), VisioLine::NoEnrollData);
    EXPECT_FALSE(m_visio.getEnrollData1(77, TSBXPC::CardBackup, privilege, back, value));
    EXPECT_EQ(m_visio.lastError(), VisioLine::NoEnrollData);

    ASSERT_TRUE(m_visio.setDeviceTime());
    const QJsonObject state = m_sim->state(m_sim->port());
    EXPECT_EQ(state[QStringLiteral("clockSets")].toArray(), QJsonArray{QStringLiteral("2029-08-09 10:11:12")});
    EXPECT_EQ(state[QStringLiteral("usersWritten")].toArray(), (QJsonArray{25, 25, 25}));
    QDateTime deviceNow;
    ASSERT_TRUE(m_visio.getDeviceTime(deviceNow));
    EXPECT_EQ(deviceNow.date(), QDate(2029, 8, 9));
}

TEST_F(VisioClientTest, RefusedUnreachableAndSilentTerminals)
{
    m_visio.setTimeouts(500, 300);
    EXPECT_FALSE(m_visio.connectTcpip(5, m_sim->host(), m_sim->port(), 0)); // wrong machine number
    EXPECT_EQ(m_visio.lastError(), VisioLine::LoginRefused);

    TSBXPC untyped;
    EXPECT_FALSE(untyped.connectTcpip(4, m_sim->host(), m_sim->port(), 0));
    EXPECT_EQ(untyped.lastError(), TSBXPC::InvalidParameter);

    quint16 closedPort = 0;
    {
        TermsimProcess gone({QStringLiteral("--visio"), QStringLiteral("0")});
        ASSERT_TRUE(gone.isReady());
        closedPort = gone.port();
    } // the simulator has ended here
    EXPECT_FALSE(m_visio.connectTcpip(0, QStringLiteral("127.0.0.1"), closedPort, 0));
    EXPECT_EQ(m_visio.lastError(), TSBXPC::Unreachable);
    QElapsedTimer timer;

    ASSERT_TRUE(connect());
    ASSERT_EQ(m_sim->command(QStringLiteral("silent %1 on").arg(m_sim->port())), QStringLiteral("ok"));
    timer.restart();
    EXPECT_FALSE(m_visio.enableDevice(false));
    EXPECT_EQ(m_visio.lastError(), TSBXPC::Timeout);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_FALSE(m_visio.isConnected());
}

TEST_F(VisioClientTest, AConnectToASilentTerminalEndsWhenTheStopCheckSaysSo)
{
    ASSERT_EQ(m_sim->command(QStringLiteral("silent %1 on").arg(m_sim->port())), QStringLiteral("ok"));
    m_visio.setTimeouts(5000, 10000);
    QElapsedTimer timer;
    timer.start();
    m_visio.setStopCheck([&timer] { return timer.elapsed() >= 300; });
    EXPECT_FALSE(connect());
    EXPECT_EQ(m_visio.lastError(), TSBXPC::Cancelled);
    // The greeting's answer is waited for ten seconds without the check.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_FALSE(m_visio.isConnected());

    m_visio.setStopCheck({});
    ASSERT_EQ(m_sim->command(QStringLiteral("silent %1 off").arg(m_sim->port())), QStringLiteral("ok"));
    EXPECT_TRUE(connect()) << m_visio.lastError();
}

TEST(VisioLine, FormatsAndParsesItsLines)
{
    TerminalLogRecord r;
    r.enrolment = 1234567890;
    r.year = 2024;
    r.month = 2;
    r.day = 29;
    r.hour = 23;
    r.minute = 59;
    r.second = 58;
    r.verifyMode = 1;
    r.inOutMode = 1;
    EXPECT_EQ(VisioLine::formatPunch(r), QStringLiteral("1234567890 2024-02-29 23:59:58 1 1"));
    EXPECT_EQ(VisioLine::parsePunch(VisioLine::formatPunch(r)), r);
    EXPECT_FALSE(VisioLine::parsePunch(QStringLiteral("25 2024-02-29 23:59")).has_value());
    EXPECT_FALSE(VisioLine::parsePunch(QStringLiteral("x 2024-02-29 23:59:58 1 1")).has_value());

    const auto err = VisioLine::parseReply(QStringLiteral("ERR 5 no such finger"));
    ASSERT_TRUE(err.has_value());
    EXPECT_FALSE(err->ok);
    EXPECT_EQ(err->code, 5);
    EXPECT_FALSE(VisioLine::parseReply(QStringLiteral("ERR five")).has_value());
    EXPECT_FALSE(VisioLine::parseReply(QStringLiteral("HELLO")).has_value());
    EXPECT_FALSE(VisioLine::parseValues(QStringLiteral("1,2,3")).has_value());
}

} // namespace
