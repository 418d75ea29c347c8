#include "punch/face/FaceAnswer.h"
#include "punch/face/FaceCommand.h"
#include "punch/face/HwDevComm.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <future>
#include <thread>

#include <gtest/gtest.h>

namespace {

// A misbehaving terminal on loopback: it takes one call and then sends
// `opening` followed by `chunk` again and again until the caller hangs up,
// pausing `pauseMs` between chunks.
class EndlessTerminal
{
public:
    EndlessTerminal(QByteArray opening, QByteArray chunk, int pauseMs)
    {
        std::promise<quint16> listening;
        m_port = listening.get_future();
        m_thread = std::thread([this, opening, chunk, pauseMs, promise = std::move(listening)]() mutable {
            QTcpServer server;
            server.listen(QHostAddress::LocalHost, 0);
            promise.set_value(server.serverPort());
            if (!server.waitForNewConnection(10000))
                return;
            QTcpSocket *socket = server.nextPendingConnection();
            socket->write(opening);
            while (!m_stop && socket->state() == QAbstractSocket::ConnectedState) {
                socket->write(chunk);
                socket->waitForBytesWritten(1000);
                if (pauseMs > 0)
                    QThread::msleep(pauseMs);
            }
            socket->abort();
        });
    }
    ~EndlessTerminal()
    {
        m_stop = true;
        m_thread.join();
    }
    quint16 port() { return m_port.get(); }

private:
    std::atomic<bool> m_stop{false};
    std::shared_future<quint16> m_port;
    std::thread m_thread;
};

const QByteArray RecordLine = "time=\"2026-02-03 08:30:00\" id=\"25\" name=\"AHMET\" workcode=\"0\" status=\"0\" "
                              "authority=\"0X11\" card_src=\"from_check\"\r\n";

TEST(FaceStream, AnAnswerThatNeverEndsIsCutByWhatItsFirstBytesOrItsLengthOrItsTimeSay)
{
    struct Case
    {
        const char *name;
        QByteArray opening;
        QByteArray chunk;
        int pauseMs;
        int totalMs; // the whole call's limit
        QString reason; // in the failed answer
    };
    const Case cases[] = {
        // A card terminal's binary packets on the face terminal's port.
        {"binary", QByteArray("\x50\x50\x82\x7d\x13\x00\x00\x00", 8), QByteArray(4096, '\x11'), 0, 60000,
         QStringLiteral("yüz tanıma cihazı cevabı değil")},
        {"web page", "HTTP/1.1 200 OK\r\n", QByteArray(4096, 'x'), 0, 60000,
         QStringLiteral("yüz tanıma cihazı cevabı değil")},
        // A face answer whose records never stop: more than any real log holds.
        {"endless log", "Return(result=\"success\" dev_id=\"3\" total=\"100000\"\r\n", RecordLine.repeated(200), 0,
         60000, QStringLiteral("100000 kaydın sığacağından uzun")},
        // Records trickling in without end: the whole call's limit ends it.
        {"trickling log", "Return(result=\"success\" dev_id=\"3\" total=\"100000\"\r\n", RecordLine, 20, 1500,
         QStringLiteral("zamanında bitirmedi")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EndlessTerminal terminal(c.opening, c.chunk, c.pauseMs);
        HwDevComm comm;
        comm.setTimeouts(2000, 1000, c.totalMs);
        const QString answer =
            comm.execute(FaceCommand::deviceInfo(3, QStringLiteral("127.0.0.1"), terminal.port()), FaceCommand::getRecord());
        EXPECT_FALSE(FaceAnswer::isSuccess(answer));
        EXPECT_TRUE(answer.contains(c.reason)) << answer.toStdString();
    }
}

TEST(FaceStream, EscapeGivesUpTheWaitForATerminalThatNeverAnswers)
{
    // The system completes the connection for the listening socket, which
    // never reads or answers: the call would wait out its 20 s idle limit.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    HwDevComm comm;
    comm.setTimeouts(5000, 20000, 20000);
    std::atomic<bool> escape{false};
    comm.setStopCheck([&] { return escape.load(); });
    std::thread clerk([&] {
        QThread::msleep(200);
        escape = true;
    });
    const QString answer = comm.execute(FaceCommand::deviceInfo(3, QStringLiteral("127.0.0.1"), silent.serverPort()),
                                        FaceCommand::getDeviceInfo());
    clerk.join();
    EXPECT_FALSE(FaceAnswer::isSuccess(answer));
    EXPECT_TRUE(answer.contains(QStringLiteral("Bağlantı iptal edildi"))) << answer.toStdString();
}

TEST(FaceStream, AFullRealLogFitsTheLimitsWithTheLongestNames)
{
    // 100,000 records with a 30-letter Turkish name each.
    const QByteArray line = QString::fromUtf8(RecordLine)
                                .replace(QStringLiteral("AHMET"), QStringLiteral("ŞÜKRÜ ÇAĞLAYANGİL ÖZGÜRSOYLUOĞ"))
                                .toUtf8();
    const qint64 fullLog = 64 + HwDevComm::MaxRecords * line.size() + 1;
    EXPECT_LE(fullLog, HwDevComm::MaxAnswerBytes);
    EXPECT_LE(line.size(), HwDevComm::MaxRecordBytes);
    // Sent at the slowest rate we wait for, it ends inside the call's limit.
    EXPECT_LE(HwDevComm::GatherMs + fullLog * 1000 / HwDevComm::SlowestBytesPerSecond, HwDevComm::LongestCallMs);
    EXPECT_LT(HwDevComm::LongestCallMs, 10 * 60 * 1000);
}

TEST(FaceAnswer, OnlyTheOpeningOfAnAnswerMayBegin)
{
    for (const char *start : {"", "R", "Return", "Return(", "  Return(result", "\r\nReturn(result=\"fail\""})
        EXPECT_TRUE(FaceAnswer::mayBegin(QByteArrayView(start))) << start;
    for (const char *start : {"r", "Retx", "HTTP/1.1", "<html>", "         Return("})
        EXPECT_FALSE(FaceAnswer::mayBegin(QByteArrayView(start))) << start;
}

} // namespace
