/*
 * Tests the text protocol of face terminals: FaceAnswer reading answers, FaceCommand building and
 * reading command texts, and HwDevComm running commands against a termsim process started in face
 * mode. The HwDevComm fixture writes user and log files into a temporary directory, starts the
 * simulator on them and keeps one DeviceInfo description; call() sends it with each command, and
 * the tests check answers through FaceAnswer and the simulator's reported state.
 */
#include "punch/face/FaceAnswer.h"
#include "punch/face/FaceCommand.h"
#include "punch/face/HwDevComm.h"
#include "support/TermsimProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FaceAnswer, SuccessMustStandInTheFirstHundredCharacters)
{
    struct Case
    {
        qsizetype padding; // characters before "success"
        bool success;
    };
    // "success" is 7 characters: starting at index 93 it ends at character 100.
    const Case cases[] = {{0, true}, {93, true}, {94, false}, {100, false}, {250, false}};
    for (const Case &c : cases) {
        const QString answer = QString(c.padding, QLatin1Char('x')) + QStringLiteral("success");
        EXPECT_EQ(FaceAnswer::isSuccess(answer), c.success) << c.padding;
    }
    // An empty answer fails, and so does a capitalised "Success": the match is case-sensitive.
    EXPECT_FALSE(FaceAnswer::isSuccess(QString()));
    EXPECT_FALSE(FaceAnswer::isSuccess(QStringLiteral("Return(result=\"Success\")")));
    const QString longFailure = QStringLiteral("Return(result=\"fail\" ") + QString(200, QLatin1Char('e'));
    // errorText cuts a long failure down to 100 characters.
    EXPECT_EQ(FaceAnswer::errorText(longFailure).size(), 100);
    // The failure answer is not read as success even though its message holds the word.
    EXPECT_FALSE(FaceAnswer::isSuccess(FaceAnswer::failure(QStringLiteral("success would be a lie"))));
}

TEST(FaceAnswer, RecordLinesFollowTheFirstTime)
{
    const QString two = QStringLiteral("Return(result=\"success\" dev_id=\"1\" total=\"2\"\r\n"
                                       "time=\"2024-01-05 08:30:12\" id=\"25\" name=\"A\"\r\n"
                                       "time=\"2024-01-05 17:45:02\" id=\"26\" name=\"B\"\r\n)");
    // The lines from the first time="..." on are records, but not the closing ")" line: two here.
    EXPECT_EQ(FaceAnswer::recordLines(two).size(), 2);
    // One line after the first "time": no records.
    EXPECT_TRUE(FaceAnswer::recordLines(QStringLiteral("Return(result=\"success\" time=\"2024-01-05 08:30:12\" id=\"25\")"))
                    .isEmpty());
    EXPECT_TRUE(FaceAnswer::recordLines(QStringLiteral("Return(result=\"success\" total=\"0\"\r\n)")).isEmpty());
}

TEST(FaceAnswer, ParsesRecordLines)
{
    struct Case
    {
        const char *line;
        bool parsed;
        int year, month, day, hour, minute;
        qint64 enrolment;
    };
    // Seconds are dropped and checked as 0, an unreadable year falls back to 2000, and id 0 is
    // accepted; one-digit hour or minute, a missing id marker, a date without '-' and a bare ")"
    // are rejected.
    const Case cases[] = {
        {"time=\"2024-01-05 08:30:12\" id=\"25\" name=\"AHMET\"", true, 2024, 1, 5, 8, 30, 25},
        {"time=\"20x4-11-25 17:05:00\" id=\"1234\"", true, 2000, 11, 25, 17, 5, 1234}, // unreadable year
        {"time=\"2024-01-05 08:30:12\" id=\"0\"", true, 2024, 1, 5, 8, 30, 0},
        {"time=\"2024-01-05 8:3:12\" id=\"25\"", false, 0, 0, 0, 0, 0, 0},   // hour/minute unreadable
        {"time=\"2024-01-05 08:30:12\" no=\"25\"", false, 0, 0, 0, 0, 0, 0}, // no id marker
        {"time=\"20240105 08:30:12\" id=\"25\"", false, 0, 0, 0, 0, 0, 0},   // no '-'
        {")", false, 0, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const auto r = FaceAnswer::parseRecordLine(QString::fromUtf8(c.line));
        ASSERT_EQ(r.has_value(), c.parsed) << c.line;
        if (!r)
            continue;
        EXPECT_EQ(r->year, c.year) << c.line;
        EXPECT_EQ(r->month, c.month) << c.line;
        EXPECT_EQ(r->day, c.day) << c.line;
        EXPECT_EQ(r->hour, c.hour) << c.line;
        EXPECT_EQ(r->minute, c.minute) << c.line;
        EXPECT_EQ(r->second, 0) << c.line;
        EXPECT_EQ(r->enrolment, c.enrolment) << c.line;
    }
}

TEST(FaceCommand, BuildsTheLibraryTexts)
{
    // The description fixes dev_type and comm_type and sends an empty password.
    EXPECT_EQ(FaceCommand::deviceInfo(7, QStringLiteral("10.0.0.5"), 9922),
              QStringLiteral("DeviceInfo( dev_id = \"7\" dev_type = \"HW_HDCP\" comm_type = \"ip\" ip_address = "
                             "\"10.0.0.5\" password = \"\" port_number = \"9922\")"));
    EXPECT_EQ(FaceCommand::deleteEmployee(25), QStringLiteral("DeleteEmployee(id=\"25\")"));
    EXPECT_EQ(FaceCommand::getRecord(),
              QStringLiteral("GetRecord(start_time=\"1900-01-01 00:00:00\"end_time=\"2099-12-31 24:00:00\")"));
    EXPECT_EQ(FaceCommand::setDateTime(QDateTime(QDate(2024, 3, 4), QTime(5, 6, 7))),
              QStringLiteral("SetDateTime(date=\"2024-03-04\" time=\"05:06:07\")"));
    // A quote in a value cannot open a new argument.
    const QString sneaky = FaceCommand::deviceInfo(1, QStringLiteral("1.2.3.4\" port_number = \"1"), 9922);
    EXPECT_EQ(FaceCommand::argument(sneaky, QStringLiteral("port_number")), QStringLiteral("9922"));
    // argument reads a value back from between its quotes.
    EXPECT_EQ(FaceCommand::argument(FaceCommand::getRecord(), QStringLiteral("end_time")),
              QStringLiteral("2099-12-31 24:00:00"));
    // "time" is not found inside start_time or end_time, so the lookup is null.
    EXPECT_TRUE(FaceCommand::argument(FaceCommand::getRecord(), QStringLiteral("time")).isNull());
    EXPECT_EQ(FaceCommand::name(FaceCommand::getRecord()), QStringLiteral("GetRecord"));
}

class HwDevCommTest : public ::testing::Test
{
protected:
    // Two users and three log records, the last dated 2000-01-01, which the records test reads
    // back as year 2000.
    void SetUp() override
    {
        QFile users(m_dir.filePath(QStringLiteral("users.csv")));
        users.open(QIODevice::WriteOnly);
        users.write("25,AHMET,0,,0\n26,AYSE,0,,0\n");
        users.close();
        QFile log(m_dir.filePath(QStringLiteral("log.csv")));
        log.open(QIODevice::WriteOnly);
        log.write("25,2024-01-05 08:30:00\n26,2024-01-05 08:31:10\n25,2000-01-01 00:00:00\n");
        log.close();
        m_sim = std::make_unique<TermsimProcess>(QStringList{QStringLiteral("--face"), QStringLiteral("0"),
                                                             QStringLiteral("--users"), users.fileName(),
                                                             QStringLiteral("--log"), log.fileName()});
        // A simulator that did not start fails SetUp, so the test body does not run.
        ASSERT_TRUE(m_sim->isReady()) << m_sim->errorText().toStdString();
        m_description = FaceCommand::deviceInfo(3, m_sim->host(), m_sim->port());
    }

    QString call(const QString &command) { return m_comm.execute(m_description, command); }

    QTemporaryDir m_dir;
    std::unique_ptr<TermsimProcess> m_sim;
    QString m_description;
    HwDevComm m_comm;
};

TEST_F(HwDevCommTest, RunsEveryCommandAgainstTheTerminal)
{
    EXPECT_TRUE(FaceAnswer::isSuccess(call(FaceCommand::getDeviceInfo())));

    // The three simulator records come back as three lines.
    const QString records = call(FaceCommand::getRecord());
    ASSERT_TRUE(FaceAnswer::isSuccess(records)) << records.toStdString();
    const QStringList lines = FaceAnswer::recordLines(records);
    ASSERT_EQ(lines.size(), 3);
    const auto first = FaceAnswer::parseRecordLine(lines[0]);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->enrolment, 25);
    EXPECT_EQ(first->hour, 8);
    EXPECT_EQ(FaceAnswer::parseRecordLine(lines[2])->year, 2000);

    // Deleting an unknown employee fails with the terminal's error text; deleting a known one
    // succeeds.
    const QString missing = call(FaceCommand::deleteEmployee(99));
    EXPECT_FALSE(FaceAnswer::isSuccess(missing));
    EXPECT_TRUE(FaceAnswer::errorText(missing).contains(QStringLiteral("employee not exist")));
    EXPECT_TRUE(FaceAnswer::isSuccess(call(FaceCommand::deleteEmployee(26))));
    EXPECT_TRUE(FaceAnswer::isSuccess(call(FaceCommand::setDateTime(QDateTime(QDate(2031, 2, 3), QTime(4, 5, 6))))));
    EXPECT_TRUE(FaceAnswer::isSuccess(call(FaceCommand::deleteAllRecord())));
    // After deleteAllRecord, GetRecord returns no record lines.
    EXPECT_TRUE(FaceAnswer::recordLines(call(FaceCommand::getRecord())).isEmpty());
    EXPECT_TRUE(FaceAnswer::isSuccess(call(FaceCommand::deleteAllEmployee())));
    EXPECT_FALSE(FaceAnswer::isSuccess(call(QStringLiteral("Explode()"))));

    // The simulator's state confirms the commands: no log, no users and only the one clock set.
    const QJsonObject state = m_sim->state(m_sim->port());
    EXPECT_EQ(state[QStringLiteral("logCount")].toInt(), 0);
    EXPECT_TRUE(state[QStringLiteral("users")].toArray().isEmpty());
    EXPECT_EQ(state[QStringLiteral("clockSets")].toArray(), QJsonArray{QStringLiteral("2031-02-03 04:05:06")});
}

TEST_F(HwDevCommTest, UnreachableOrSilentTerminalsGiveAFailedAnswer)
{
    // Short timeouts keep the three failing calls below within the 5000 ms bound checked at the
    // end.
    m_comm.setTimeouts(500, 300, 2000);
    QElapsedTimer timer;
    timer.start();

    // Silent: connects, never answers.
    ASSERT_EQ(m_sim->command(QStringLiteral("silent %1 on").arg(m_sim->port())), QStringLiteral("ok"));
    // The silent terminal takes the connection but never answers; the answer still carries error
    // text.
    const QString silent = call(FaceCommand::getDeviceInfo());
    EXPECT_FALSE(FaceAnswer::isSuccess(silent));
    EXPECT_FALSE(FaceAnswer::errorText(silent).isEmpty());

    // Nobody listening.
    QTcpServer closed;
    // Listening on port 0 picks a free port; closing the server leaves nobody listening there.
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    const QString refused = m_comm.execute(FaceCommand::deviceInfo(3, QStringLiteral("127.0.0.1"), port),
                                           FaceCommand::getDeviceInfo());
    EXPECT_FALSE(FaceAnswer::isSuccess(refused));

    // A description without an address.
    EXPECT_FALSE(FaceAnswer::isSuccess(m_comm.execute(QStringLiteral("DeviceInfo()"), FaceCommand::getDeviceInfo())));
    EXPECT_LT(timer.elapsed(), 5000);
}

} // namespace
