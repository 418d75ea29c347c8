#include "common/Clock.h"
#include "punch/zk/TCZKEM.h"
#include "punch/zk/ZkPacket.h"
#include "punch/zk/ZkTcpFrameReader.h"
#include "support/TermsimProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

const QString kUsers = QStringLiteral("25,AHMET YILMAZ,123456,1234,0\n"
                                      "26,AYSE KAYA,0,,2\n"
                                      "27,MEHMET DEMIR,777,,0\n");
const QString kLog = QStringLiteral("25,2024-01-05 08:30:00\n"
                                    "26,2024-01-05 08:31:10\n"
                                    "25,2000-01-01 00:00:00\n");

QString writeFile(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    return path;
}

QString transportName(TCZKEM::Transport t)
{
    return t == TCZKEM::Transport::Udp ? QStringLiteral("Udp") : QStringLiteral("Tcp");
}

// A ZK terminal in vesk-termsim and a client connected to it.
class ZkClientTest : public ::testing::TestWithParam<TCZKEM::Transport>
{
protected:
    void startSim(const QStringList &extra = {})
    {
        QStringList args{QStringLiteral("--zk"), QStringLiteral("0"), QStringLiteral("--users"),
                         writeFile(m_dir, QStringLiteral("users.csv"), kUsers), QStringLiteral("--log"),
                         writeFile(m_dir, QStringLiteral("log.csv"), kLog)};
        m_sim = std::make_unique<TermsimProcess>(args + extra);
        ASSERT_TRUE(m_sim->isReady()) << m_sim->errorText().toStdString();
        m_port = m_sim->port();
    }

    void connectClient(TCZKEM &zk)
    {
        zk.setTransport(GetParam());
        zk.setTimeouts(2000, 1500, 3);
        ASSERT_TRUE(zk.connectNet(m_sim->host(), m_port)) << zk.lastError();
        EXPECT_EQ(zk.connectedTransport(), GetParam());
    }

    void SetUp() override { startSim(); }

    QString sim(const QString &command) { return m_sim->command(command.arg(m_port)); }
    QJsonObject state() { return m_sim->state(m_port); }

    QTemporaryDir m_dir;
    std::unique_ptr<TermsimProcess> m_sim;
    quint16 m_port = 0;
};

TEST_P(ZkClientTest, ConnectsAndReadsDeviceInformation)
{
    TCZKEM zk;
    QSignalSpy connected(&zk, &TCZKEM::connected);
    connectClient(zk);
    EXPECT_EQ(connected.count(), 1);
    EXPECT_TRUE(zk.isConnected());

    int value = -1;
    ASSERT_TRUE(zk.getDeviceStatus(6, value));
    EXPECT_EQ(value, 3); // log records
    ASSERT_TRUE(zk.getDeviceStatus(2, value));
    EXPECT_EQ(value, 3); // users
    EXPECT_FALSE(zk.getDeviceStatus(99, value));
    EXPECT_EQ(zk.lastError(), TCZKEM::InvalidParameter);

    QString text;
    ASSERT_TRUE(zk.getFirmwareVersion(text));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ver ")));
    ASSERT_TRUE(zk.getOption(QStringLiteral("~SerialNumber"), text));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(zk.getOption(QStringLiteral("~NoSuchOption"), text));
    EXPECT_EQ(zk.lastError(), TCZKEM::NoData);
    EXPECT_TRUE(zk.isConnected()); // an error answer does not end the session

    zk.disconnectDevice();
    EXPECT_FALSE(zk.isConnected());
    EXPECT_FALSE(zk.enableDevice(true));
    EXPECT_EQ(zk.lastError(), TCZKEM::NotConnected);
}

TEST_P(ZkClientTest, DownloadsAndClearsTheAttendanceLog)
{
    TCZKEM zk;
    connectClient(zk);
    ASSERT_TRUE(zk.enableDevice(false));
    EXPECT_FALSE(state()[QStringLiteral("enabled")].toBool());

    ASSERT_TRUE(zk.readGeneralLogData());
    QList<TerminalLogRecord> records;
    TerminalLogRecord r;
    while (zk.getGeneralLogData(r))
        records.append(r);
    EXPECT_EQ(zk.lastError(), TCZKEM::NoData);
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].enrolment, 25);
    EXPECT_EQ(records[0].moment(), QDateTime(QDate(2024, 1, 5), QTime(8, 30)));
    EXPECT_EQ(records[1].enrolment, 26);
    EXPECT_EQ(records[1].second, 10);
    EXPECT_EQ(records[2].year, 2000); // kept: the download decides to skip it

    ASSERT_TRUE(zk.clearGLog());
    EXPECT_EQ(state()[QStringLiteral("logCount")].toInt(), 0);
    EXPECT_FALSE(zk.readGeneralLogData());
    EXPECT_EQ(zk.lastError(), TCZKEM::NoData);
    const auto none = zk.readAllLogs();
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isEmpty());
    ASSERT_TRUE(zk.enableDevice(true));
}

TEST_P(ZkClientTest, ReadsWritesAndDeletesUsers)
{
    TCZKEM zk;
    connectClient(zk);

    QString name, password;
    int privilege = -1;
    bool enabled = false;
    ASSERT_TRUE(zk.getUserInfo(25, name, password, privilege, enabled));
    EXPECT_EQ(name, QStringLiteral("AHMET YILMAZ"));
    EXPECT_EQ(password, QStringLiteral("1234"));
    EXPECT_EQ(zk.cardNumber(), 123456u);
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(zk.getUserInfo(99, name, password, privilege, enabled));
    EXPECT_EQ(zk.lastError(), TCZKEM::NoData);

    // A new user with a card, then an existing one rewritten, disabled.
    zk.setCardNumber(4444);
    zk.setAccGroup(0);
    zk.setAccTimeZone(0, 1);
    ASSERT_TRUE(zk.setUserInfo(30, QStringLiteral("YENİ KİŞİ"), QStringLiteral("55"), 0, true));
    ASSERT_TRUE(zk.setUserTZs(30, 1, 1, 1));
    zk.setCardNumber(0);
    ASSERT_TRUE(zk.setUserInfo(27, QStringLiteral("MEHMET"), QString(), 0, false));

    const QJsonObject s = state();
    EXPECT_EQ(s[QStringLiteral("usersWritten")].toArray(), (QJsonArray{30, 27}));
    QJsonObject user30;
    for (const QJsonValue &v : s[QStringLiteral("users")].toArray()) {
        if (v[QStringLiteral("enrolment")].toInt() == 30) {
            user30 = v.toObject();
        }
    }
    EXPECT_EQ(user30[QStringLiteral("name")].toString(), QStringLiteral("YENİ KİŞİ"));
    EXPECT_EQ(user30[QStringLiteral("card")].toInt(), 4444);
    EXPECT_EQ(user30[QStringLiteral("group")].toInt(), 0);
    EXPECT_EQ(user30[QStringLiteral("timeZones")].toArray(), (QJsonArray{1, 1, 1}));

    // The whole table, one by one, with each user's card.
    ASSERT_TRUE(zk.readAllUserID());
    QMap<qint64, quint64> cards;
    QMap<qint64, bool> enabledByUser;
    qint64 enrolment = 0;
    while (zk.getAllUserInfo(enrolment, name, password, privilege, enabled)) {
        cards.insert(enrolment, zk.cardNumber());
        enabledByUser.insert(enrolment, enabled);
    }
    EXPECT_EQ(cards, (QMap<qint64, quint64>{{25, 123456}, {26, 0}, {27, 0}, {30, 4444}}));
    EXPECT_FALSE(enabledByUser.value(27));
    const auto users = zk.readAllUsers();
    ASSERT_TRUE(users.has_value());
    EXPECT_EQ(users->size(), 4);

    ASSERT_TRUE(zk.deleteEnrollData(30, 12));
    EXPECT_FALSE(zk.deleteEnrollData(30, 12));
    EXPECT_EQ(zk.lastError(), TCZKEM::NothingToDelete);
    EXPECT_FALSE(zk.getUserInfo(30, name, password, privilege, enabled));
    EXPECT_EQ(m_sim->state(m_port)[QStringLiteral("users")].toArray().size(), 3);
}

TEST_P(ZkClientTest, WritesReadsAndDeletesTemplates)
{
    TCZKEM zk;
    connectClient(zk);
    QByteArray fixedBuffer(2048, '\0');
    const QByteArray real = QByteArrayLiteral("SS21") + QByteArray(1500, 'T') + QByteArrayLiteral("end");
    fixedBuffer.replace(0, real.size(), real);

    ASSERT_TRUE(zk.setUserTmp(25, 3, fixedBuffer));
    QByteArray back;
    ASSERT_TRUE(zk.getUserTmp(25, 3, back));
    EXPECT_EQ(back, real); // the padding of the buffer is not template data

    EXPECT_FALSE(zk.getUserTmp(25, 4, back));
    EXPECT_EQ(zk.lastError(), TCZKEM::NoData);
    EXPECT_FALSE(zk.setUserTmp(99, 0, real));
    EXPECT_EQ(zk.lastError(), TCZKEM::NoData);

    ASSERT_TRUE(zk.readAllTemplate());
    back.clear();
    ASSERT_TRUE(zk.getUserTmp(25, 3, back));
    EXPECT_EQ(back, real);

    ASSERT_TRUE(zk.delUserTmp(25, 3));
    EXPECT_FALSE(zk.delUserTmp(25, 3));
    EXPECT_EQ(zk.lastError(), TCZKEM::NothingToDelete);
    EXPECT_FALSE(zk.getUserTmp(25, 3, back));
    EXPECT_FALSE(zk.deleteEnrollData(25, 11));
    EXPECT_EQ(zk.lastError(), TCZKEM::NothingToDelete);
}

TEST_P(ZkClientTest, DisplaySoundClockAndDeviceControl)
{
    TCZKEM zk;
    FixedClock clock(Moment::fromDateTime(QDate(2030, 4, 5), QTime(6, 7, 8)));
    zk.setClock(&clock);
    connectClient(zk);

    ASSERT_TRUE(zk.enableClock(false));
    ASSERT_TRUE(zk.clearLcd());
    ASSERT_TRUE(zk.writeLcd(0, 0, QStringLiteral("   REDDEDİLDİ ! ")));
    ASSERT_TRUE(zk.writeLcd(3, 0, QStringLiteral("Krediniz YOK !  ")));
    ASSERT_TRUE(zk.playVoiceByIndex(2));
    ASSERT_TRUE(zk.setDeviceTime());
    ASSERT_TRUE(zk.refreshData());

    const QJsonObject s = state();
    EXPECT_EQ(s[QStringLiteral("display")].toArray(),
              (QJsonArray{QStringLiteral("   REDDEDİLDİ ! "), QString(), QString(), QStringLiteral("Krediniz YOK !  ")}));
    EXPECT_EQ(s[QStringLiteral("sounds")].toArray(), QJsonArray{2});
    EXPECT_EQ(s[QStringLiteral("clockSets")].toArray(), QJsonArray{QStringLiteral("2030-04-05 06:07:08")});
    EXPECT_FALSE(s[QStringLiteral("clockShown")].toBool());

    QDateTime deviceNow;
    ASSERT_TRUE(zk.getDeviceTime(deviceNow));
    EXPECT_LT(std::abs(deviceNow.secsTo(QDateTime(QDate(2030, 4, 5), QTime(6, 7, 8)))), 60);
    EXPECT_FALSE(zk.writeLcd(-1, 0, QStringLiteral("x")));
    EXPECT_EQ(zk.lastError(), TCZKEM::InvalidParameter);
}

TEST_P(ZkClientTest, DeliversLiveEventsAsSignals)
{
    TCZKEM zk;
    connectClient(zk);
    QSignalSpy punches(&zk, &TCZKEM::attTransaction);
    QSignalSpy cards(&zk, &TCZKEM::hidNum);
    QSignalSpy verifications(&zk, &TCZKEM::verify);
    QSignalSpy fingers(&zk, &TCZKEM::finger);

    ASSERT_EQ(sim(QStringLiteral("punch %1 26 2 1 2024-02-03 12:01:17")), QStringLiteral("ok"));
    ASSERT_TRUE(punches.wait(3000));
    const auto punch = punches.at(0).at(0).value<TerminalLogRecord>();
    EXPECT_EQ(punch.enrolment, 26);
    EXPECT_EQ(punch.verifyMode, 2);
    EXPECT_EQ(punch.inOutMode, 1);
    EXPECT_EQ(punch.moment(), QDateTime(QDate(2024, 2, 3), QTime(12, 1, 17)));

    ASSERT_EQ(sim(QStringLiteral("card %1 987654")), QStringLiteral("ok"));
    ASSERT_TRUE(cards.wait(3000));
    EXPECT_EQ(cards.at(0).at(0).value<quint64>(), 987654u);

    ASSERT_TRUE(zk.readAllUserID()); // lets the driver name the verified user
    ASSERT_EQ(sim(QStringLiteral("verify %1 25")), QStringLiteral("ok"));
    ASSERT_TRUE(verifications.wait(3000));
    EXPECT_EQ(verifications.at(0).at(0).value<qint64>(), 25);

    ASSERT_EQ(sim(QStringLiteral("finger %1")), QStringLiteral("ok"));
    ASSERT_TRUE(fingers.wait(3000));

    // A punch that arrives while a call is running comes after the call.
    ASSERT_EQ(sim(QStringLiteral("punch %1 27")), QStringLiteral("ok"));
    const auto logs = zk.readAllLogs();
    ASSERT_TRUE(logs.has_value());
    EXPECT_EQ(logs->size(), 5);
    if (punches.count() < 2) {
        ASSERT_TRUE(punches.wait(3000));
    }
    EXPECT_EQ(punches.at(1).at(0).value<TerminalLogRecord>().enrolment, 27);
}

TEST_P(ZkClientTest, EnrolsAFingerOnTheTerminal)
{
    TCZKEM zk;
    connectClient(zk);
    QSignalSpy touches(&zk, &TCZKEM::finger);
    QSignalSpy results(&zk, &TCZKEM::enrollFinger);

    ASSERT_TRUE(zk.startEnroll(25, 4));
    ASSERT_TRUE(results.wait(5000));
    EXPECT_EQ(touches.count(), 3);
    const QList<QVariant> done = results.at(0);
    EXPECT_EQ(done.at(0).toInt(), 0);
    EXPECT_EQ(done.at(1).value<qint64>(), 25);
    EXPECT_EQ(done.at(2).toInt(), 4);
    QByteArray stored;
    ASSERT_TRUE(zk.getUserTmp(25, 4, stored));
    EXPECT_EQ(stored.size(), done.at(3).toInt());

    // The same finger again is refused at once.
    EXPECT_FALSE(zk.startEnroll(25, 4));
    EXPECT_EQ(zk.lastError(), TCZKEM::AlreadyExists);

    // A duplicate finger is reported through the result.
    ASSERT_EQ(sim(QStringLiteral("enroll-result %1 5")), QStringLiteral("ok"));
    ASSERT_TRUE(zk.startEnroll(26, 0));
    ASSERT_TRUE(results.wait(5000));
    EXPECT_EQ(results.at(1).at(0).toInt(), 5);
    EXPECT_FALSE(zk.getUserTmp(26, 0, stored));
    ASSERT_TRUE(zk.cancelOperation());
}

TEST_P(ZkClientTest, CommKeyRightAndWrong)
{
    startSim({QStringLiteral("--zk"), QStringLiteral("0"), QStringLiteral("--comm-key"), QStringLiteral("123456")});
    const quint16 keyed = m_sim->port(1);

    TCZKEM wrong;
    wrong.setTransport(GetParam());
    wrong.setTimeouts(2000, 1000, 2);
    wrong.setCommKey(123);
    EXPECT_FALSE(wrong.connectNet(m_sim->host(), keyed));
    EXPECT_EQ(wrong.lastError(), TCZKEM::WrongCommKey);
    EXPECT_FALSE(wrong.isConnected());

    TCZKEM none;
    none.setTransport(GetParam());
    none.setTimeouts(2000, 1000, 2);
    EXPECT_FALSE(none.connectNet(m_sim->host(), keyed));
    EXPECT_EQ(none.lastError(), TCZKEM::WrongCommKey);

    TCZKEM right;
    right.setTransport(GetParam());
    right.setCommKey(123456);
    ASSERT_TRUE(right.connectNet(m_sim->host(), keyed)) << right.lastError();
    int users = -1;
    ASSERT_TRUE(right.getDeviceStatus(2, users));
    EXPECT_EQ(users, 0);
}

TEST_P(ZkClientTest, SilentTerminalTimesOutAndEndsTheSession)
{
    TCZKEM zk;
    connectClient(zk);
    zk.setTimeouts(500, 200, 2);
    QSignalSpy gone(&zk, &TCZKEM::disconnected);
    ASSERT_EQ(sim(QStringLiteral("silent %1 on")), QStringLiteral("ok"));

    QElapsedTimer timer;
    timer.start();
    int value = 0;
    EXPECT_FALSE(zk.getDeviceStatus(6, value));
    EXPECT_EQ(zk.lastError(), TCZKEM::Timeout);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(gone.count(), 1);
    EXPECT_FALSE(zk.isConnected());

    // A silent terminal cannot be connected either.
    TCZKEM other;
    other.setTransport(GetParam());
    other.setTimeouts(500, 200, 2);
    EXPECT_FALSE(other.connectNet(m_sim->host(), m_port));
    EXPECT_EQ(other.lastError(), TCZKEM::Timeout);
}

TEST_P(ZkClientTest, AConnectToASilentTerminalEndsWhenTheStopCheckSaysSo)
{
    ASSERT_EQ(sim(QStringLiteral("silent %1 on")), QStringLiteral("ok"));
    TCZKEM zk;
    zk.setTransport(GetParam());
    zk.setTimeouts(3000, 3000, 3);
    QElapsedTimer timer;
    timer.start();
    zk.setStopCheck([&timer] { return timer.elapsed() >= 300; });
    EXPECT_FALSE(zk.connectNet(m_sim->host(), m_port));
    EXPECT_EQ(zk.lastError(), TCZKEM::Cancelled);
    // Nine seconds of answers waited for without the check.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_FALSE(zk.isConnected());

    // Without it, the same terminal answers once it speaks again.
    zk.setStopCheck({});
    ASSERT_EQ(sim(QStringLiteral("silent %1 off")), QStringLiteral("ok"));
    EXPECT_TRUE(zk.connectNet(m_sim->host(), m_port)) << zk.lastError();
}

TEST_P(ZkClientTest, IdleSessionNoticesATerminalThatStopsAnswering)
{
    TCZKEM zk;
    connectClient(zk);
    QSignalSpy gone(&zk, &TCZKEM::disconnected);
    zk.setKeepAliveInterval(300);
    EXPECT_FALSE(gone.wait(1500)); // answered: the session stays
    ASSERT_EQ(sim(QStringLiteral("silent %1 on")), QStringLiteral("ok"));
    ASSERT_TRUE(gone.wait(5000));
    EXPECT_FALSE(zk.isConnected());
}

TEST_P(ZkClientTest, HostilePacketsAreIgnored)
{
    TCZKEM zk;
    connectClient(zk);
    QSignalSpy punches(&zk, &TCZKEM::attTransaction);
    QSignalSpy gone(&zk, &TCZKEM::disconnected);

    // A punch event too short for any layout (correct checksum), a packet
    // with a wrong checksum, plain garbage, and on TCP a frame that claims
    // to be huge followed by a valid event.
    ZkPacket shortEvent;
    shortEvent.command = 500;
    shortEvent.sessionId = 1;
    shortEvent.data = QByteArray::fromHex("0102");
    QByteArray badChecksum = shortEvent.encode();
    badChecksum[2] = char(badChecksum[2] ^ 0x55);
    QList<QByteArray> hostile{shortEvent.encode(), badChecksum, QByteArray(700, char(0xA5))};
    if (GetParam() == TCZKEM::Transport::Tcp) {
        for (QByteArray &h : hostile)
            h = ZkTcpFrameReader::wrap(h);
        hostile.append(QByteArray::fromHex("5050827dffffff7f") + QByteArray(32, 'x'));
    }
    for (const QByteArray &h : hostile)
        ASSERT_EQ(sim(QStringLiteral("inject %1 ") + QString::fromLatin1(h.toHex())), QStringLiteral("ok"));

    // Still in business: a call works and a real punch still arrives.
    int value = 0;
    ASSERT_TRUE(zk.getDeviceStatus(6, value));
    EXPECT_EQ(value, 3);
    ASSERT_EQ(sim(QStringLiteral("punch %1 25")), QStringLiteral("ok"));
    ASSERT_TRUE(punches.wait(3000));
    EXPECT_EQ(punches.count(), 1);
    EXPECT_EQ(gone.count(), 0);
}

TEST_P(ZkClientTest, LostRepliesAreAskedForAgain)
{
    TCZKEM zk;
    connectClient(zk);
    zk.setTimeouts(1000, 1000, 3);
    ASSERT_EQ(sim(QStringLiteral("drop %1 1")), QStringLiteral("ok"));
    int value = 0;
    if (GetParam() == TCZKEM::Transport::Udp) {
        // The repeat carries the same reply id; the terminal answers from its cache.
        ASSERT_TRUE(zk.getDeviceStatus(6, value)) << zk.lastError();
        EXPECT_EQ(value, 3);
    }
    ASSERT_EQ(sim(QStringLiteral("drop %1 0")), QStringLiteral("ok"));
    ASSERT_TRUE(zk.getDeviceStatus(2, value)) << zk.lastError();
    EXPECT_EQ(value, 3);
}

TEST_P(ZkClientTest, ReadsLargeLogsInChunks)
{
    QString log;
    const QDateTime start(QDate(2024, 1, 1), QTime(7, 0));
    for (int i = 0; i < 20000; ++i)
        log += QStringLiteral("%1,%2\n").arg(1000 + i % 300).arg(start.addSecs(i * 61).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    m_sim = std::make_unique<TermsimProcess>(QStringList{QStringLiteral("--zk"), QStringLiteral("0"),
                                                         QStringLiteral("--log"), writeFile(m_dir, QStringLiteral("big.csv"), log)});
    ASSERT_TRUE(m_sim->isReady());
    m_port = m_sim->port();
    TCZKEM zk;
    connectClient(zk);
    const auto logs = zk.readAllLogs();
    ASSERT_TRUE(logs.has_value()) << zk.lastError();
    ASSERT_EQ(logs->size(), 20000);
    EXPECT_EQ(logs->at(19999).enrolment, 1000 + 19999 % 300);
    EXPECT_EQ(logs->at(19999).moment(), start.addSecs(19999 * 61));
}

INSTANTIATE_TEST_SUITE_P(Transports, ZkClientTest,
                         ::testing::Values(TCZKEM::Transport::Udp, TCZKEM::Transport::Tcp),
                         [](const auto &info) { return transportName(info.param).toStdString(); });

// Black-and-white record widths (28-byte users, 16- and 8-byte records).
TEST(ZkClientFormats, ReadsBlackAndWhiteTerminals)
{
    QTemporaryDir dir;
    const QString users = writeFile(dir, QStringLiteral("users.csv"), kUsers);
    const QString log = writeFile(dir, QStringLiteral("log.csv"), kLog);
    TermsimProcess sim({QStringLiteral("--users"), users, QStringLiteral("--log"), log, QStringLiteral("--zk"),
                        QStringLiteral("0"), QStringLiteral("--format"), QStringLiteral("bw"), QStringLiteral("--zk"),
                        QStringLiteral("0"), QStringLiteral("--format"), QStringLiteral("bw8")});
    ASSERT_TRUE(sim.isReady()) << sim.errorText().toStdString();
    for (int i = 0; i < 2; ++i) {
        TCZKEM zk;
        zk.setTransport(TCZKEM::Transport::Udp);
        ASSERT_TRUE(zk.connectNet(sim.host(i), sim.port(i)));
        const auto logs = zk.readAllLogs();
        ASSERT_TRUE(logs.has_value()) << zk.lastError();
        ASSERT_EQ(logs->size(), 3);
        EXPECT_EQ(logs->at(1).enrolment, 26);
        EXPECT_EQ(logs->at(1).moment(), QDateTime(QDate(2024, 1, 5), QTime(8, 31, 10)));

        zk.setCardNumber(55);
        ASSERT_TRUE(zk.setUserInfo(40, QStringLiteral("KISA"), QStringLiteral("9"), 0, true));
        const auto all = zk.readAllUsers();
        ASSERT_TRUE(all.has_value());
        ASSERT_EQ(all->size(), 4);
        EXPECT_EQ(all->last().enrolment, 40);
        EXPECT_EQ(all->last().cardNumber, 55u);

        QSignalSpy punches(&zk, &TCZKEM::attTransaction);
        ASSERT_EQ(sim.command(QStringLiteral("punch %1 27").arg(sim.port(i))), QStringLiteral("ok"));
        ASSERT_TRUE(punches.wait(3000));
        EXPECT_EQ(punches.at(0).at(0).value<TerminalLogRecord>().enrolment, 27);
    }
}

TEST(ZkClientFormats, AutoPrefersTcpAndNobodyListeningFailsFast)
{
    TermsimProcess sim({QStringLiteral("--zk"), QStringLiteral("0")});
    ASSERT_TRUE(sim.isReady());
    TCZKEM zk;
    ASSERT_TRUE(zk.connectNet(sim.host(), sim.port()));
    EXPECT_EQ(zk.connectedTransport(), TCZKEM::Transport::Tcp);

    // A port nobody listens on: TCP is refused, UDP gets no answer.
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    const quint16 unused = probe.localPort();
    probe.close();
    TCZKEM lonely;
    lonely.setTimeouts(500, 200, 2);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(lonely.connectNet(QStringLiteral("127.0.0.1"), unused));
    EXPECT_TRUE(lonely.lastError() == TCZKEM::Timeout || lonely.lastError() == TCZKEM::Unreachable);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_FALSE(lonely.connectCom(3, 1, 115200));
    EXPECT_EQ(lonely.lastError(), TCZKEM::NotSupported);
}

} // namespace

namespace {

TEST(ZkClientFormats, TcpTerminalGoingAwayIsReported)
{
    auto sim = std::make_unique<TermsimProcess>(QStringList{QStringLiteral("--zk"), QStringLiteral("0")});
    ASSERT_TRUE(sim->isReady());
    TCZKEM zk;
    zk.setTransport(TCZKEM::Transport::Tcp);
    ASSERT_TRUE(zk.connectNet(sim->host(), sim->port()));
    QSignalSpy gone(&zk, &TCZKEM::disconnected);
    sim.reset(); // the terminal shuts down
    ASSERT_TRUE(gone.wait(5000));
    EXPECT_EQ(gone.count(), 1);
    EXPECT_FALSE(zk.isConnected());
    EXPECT_FALSE(zk.refreshData());
    EXPECT_EQ(zk.lastError(), TCZKEM::NotConnected);
}

} // namespace

namespace {

// The way a window connects without blocking: connect on a worker thread,
// then hand the connected driver to the window's thread for its events.
TEST(ZkClientThreads, ConnectedOnAWorkerThenUsedOnTheMainThread)
{
    TermsimProcess sim({QStringLiteral("--zk"), QStringLiteral("0")});
    ASSERT_TRUE(sim.isReady());
    QThread *mainThread = QThread::currentThread();
    std::unique_ptr<TCZKEM> zk;
    bool connected = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        zk = std::make_unique<TCZKEM>();
        connected = zk->connectNet(sim.host(), sim.port());
        zk->moveToThread(mainThread);
    }));
    worker->start();
    ASSERT_TRUE(worker->wait(10000));
    ASSERT_TRUE(connected);

    QSignalSpy punches(zk.get(), &TCZKEM::attTransaction);
    ASSERT_EQ(sim.command(QStringLiteral("punch %1 25").arg(sim.port())), QStringLiteral("ok"));
    ASSERT_TRUE(punches.wait(3000));
    EXPECT_TRUE(zk->writeLcd(1, 0, QStringLiteral("ONAYLANDI.")));
    EXPECT_EQ(sim.state(sim.port())[QStringLiteral("display")].toArray().at(1).toString(), QStringLiteral("ONAYLANDI."));
}

} // namespace
