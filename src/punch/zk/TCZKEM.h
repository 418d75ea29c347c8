#pragma once

#include "punch/TerminalLogCursor.h"
#include "punch/zk/ZkConnection.h"
#include "punch/zk/ZkRecordConverter.h"
#include "punch/zk/ZkUser.h"
#include "punch/zk/ZkUserDirectory.h"
#include "punch/zk/ZkUserInfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <optional>

class Clock;
struct ZkAttendance;
struct ZkPacket;

// Driver of the card and fingerprint terminals ("Standart" devices): a
// client of the ZK terminal protocol over UDP or TCP (port 4370).
//
// Every call blocks until the terminal answers, for at most the reply
// time-out per attempt; it returns false on failure and lastError() tells
// why (the codes below). A terminal that stays silent through every attempt
// is taken as gone: the session ends and disconnected() is emitted.
// Live events arrive as signals on the thread that owns the object, through
// its event loop; events that come in during a call are delivered after it.
//
// Users are named by enrolment number, the number the person punches with.
// The terminal's own uid numbering stays inside the driver.
//
// To connect without blocking a window (a terminal that is off takes the
// connect time-out plus the reply time-outs), connect on a worker thread and
// then moveToThread() the driver to the window's thread; its sockets go
// along.
class TCZKEM : public QObject
{
    Q_OBJECT

public:
    // lastError() values.
    enum Error {
        Ok = 1,
        NoData = 0,          // nothing stored: empty log, unknown user, no template
        NotConnected = -1,
        NothingToDelete = -2,
        BadReply = -3,       // the terminal's answer did not fit the protocol
        InvalidParameter = -4,
        AlreadyExists = -5,  // e.g. enrolling a finger that is enrolled
        Unreachable = -6,    // no socket to the terminal could be opened
        Timeout = -7,        // the terminal did not answer
        WrongCommKey = -8,
        Cancelled = -9,      // the stop check ended the connect
        Refused = -100,      // the terminal answered with an error
        NotSupported = -101, // serial lines are not supported by this driver
    };

    enum class Transport { Auto, Udp, Tcp };

    // Event flags registered at connect: punches, verification, cards,
    // finger touches and enrolment results.
    static constexpr quint32 DefaultEventMask = 0x0001 | 0x0002 | 0x0008 | 0x0080 | 0x0100 | 0x0400;

    explicit TCZKEM(QObject *parent = nullptr);
    ~TCZKEM() override;

    // --- settings (before connecting) ---
    void setMachineNumber(int number) { m_machineNumber = number; }
    int machineNumber() const { return m_machineNumber; }
    void setCommKey(quint32 key) { m_commKey = key; }
    // Auto tries TCP first and falls back to UDP when TCP is refused or
    // stays silent.
    void setTransport(Transport transport) { m_transport = transport; }
    void setTimeouts(int connectMs, int replyMs, int attempts);
    // Asked while a connect waits for the socket and the handshake: true
    // gives the attempt up at once (Cancelled). Set it around a connect;
    // empty: never.
    void setStopCheck(std::function<bool()> stop) { m_connection.setStopCheck(std::move(stop)); }
    // How texts (names, passwords, display rows) are encoded on the
    // terminal; UTF-8 unless set.
    void setTextEncoding(const QByteArray &encodingName) { m_converter.setTextEncoding(encodingName); }
    // Where setDeviceTime() takes "now" from.
    void setClock(const Clock *clock) { m_clock = clock; }
    // While connected and idle, the terminal is asked the time this often;
    // three questions in a row without an answer end the session
    // (disconnected()). Needs the owning thread's event loop; 0 turns it off.
    void setKeepAliveInterval(int ms);

    // --- connection ---
    bool connectNet(const QString &ip, int port);
    // Serial terminals are not supported; always fails with NotSupported.
    bool connectCom(int commPort, int machineNumber, int baudRate);
    // Ends the session. Writes not yet followed by refreshData() are
    // refreshed first so the terminal applies them.
    void disconnectDevice();
    bool isConnected() const;
    Transport connectedTransport() const;
    int lastError() const { return m_lastError; }

    // --- device ---
    bool enableDevice(bool enabled);
    bool enableClock(bool enabled);
    bool refreshData();
    // Sets the terminal clock to the computer's (the Clock's) date and time.
    bool setDeviceTime();
    bool setDeviceTime(const QDateTime &dateTime);
    bool getDeviceTime(QDateTime &dateTime);
    // Counts of the terminal: 1 administrators, 2 users, 3 fingerprints,
    // 4 passwords, 5 operation records, 6 attendance records, 7–9 capacities
    // of fingerprints, users, records, 10–12 what remains of them.
    bool getDeviceStatus(int status, int &value);
    bool getFirmwareVersion(QString &version);
    // A terminal option such as "~SerialNumber" or "~Platform".
    bool getOption(const QString &name, QString &value);

    // --- attendance log ---
    // Reads the whole log; getGeneralLogData() then hands the records out one
    // by one and fails after the last. An empty log fails with NoData.
    bool readGeneralLogData();
    bool getGeneralLogData(TerminalLogRecord &record);
    // The whole log at once; nothing on failure (see lastError()).
    std::optional<QList<TerminalLogRecord>> readAllLogs();
    bool clearGLog();

    // --- users ---
    // The card number setUserInfo() writes, and the card of the user last
    // read by getUserInfo() or getAllUserInfo().
    void setCardNumber(quint64 card) { m_cardNumber = card; }
    quint64 cardNumber() const { return m_cardNumber; }
    // Access group and time zones setUserInfo() writes; a user keeps its own
    // while these were never set.
    void setAccGroup(int group) { m_accGroup = group; }
    void setAccTimeZone(int index, int zone);

    bool getUserInfo(qint64 enrolment, QString &name, QString &password, int &privilege, bool &enabled);
    bool setUserInfo(qint64 enrolment, const QString &name, const QString &password, int privilege, bool enabled);
    bool setUserTZs(qint64 enrolment, int zone1, int zone2, int zone3);
    // Backup 0–9 one finger, 10 the password, 11 every finger, 12 the user
    // with everything it owns. NothingToDelete when there was nothing.
    bool deleteEnrollData(qint64 enrolment, int backupNumber);
    // Reads every user; getAllUserInfo() then hands them out one by one.
    bool readAllUserID();
    bool getAllUserInfo(qint64 &enrolment, QString &name, QString &password, int &privilege, bool &enabled);
    std::optional<QList<ZkUserInfo>> readAllUsers();

    // --- fingerprint templates ---
    // Reads every template, so that getUserTmp() answers from memory.
    bool readAllTemplate();
    bool getUserTmp(qint64 enrolment, int finger, QByteArray &templateData);
    // Trailing zero bytes (the padding of a fixed buffer) are not sent.
    bool setUserTmp(qint64 enrolment, int finger, const QByteArray &templateData);
    bool delUserTmp(qint64 enrolment, int finger);

    // --- enrolment on the terminal ---
    // Starts enrolling `finger` (0–9) of the user; finger() reports each
    // touch and enrollFinger() the result.
    bool startEnroll(qint64 enrolment, int finger);
    bool cancelOperation();

    // --- display and sound ---
    bool writeLcd(int row, int column, const QString &text);
    bool clearLcd();
    bool playVoiceByIndex(int index);

signals:
    void connected();
    // The terminal closed the session or stopped answering.
    void disconnected();
    // A punch made at the terminal.
    void attTransaction(const TerminalLogRecord &punch);
    // A verification at the terminal: the user identified, −1 for nobody.
    void verify(qint64 enrolment);
    // A card was read.
    void hidNum(quint64 cardNumber);
    // A finger was placed on the sensor.
    void finger();
    // Enrolment finished: result 0 = enrolled, 5 = finger already enrolled,
    // other values = failed.
    void enrollFinger(int result, qint64 enrolment, int finger, int templateLength);

private:
    bool openSession(ZkConnection::Transport transport, const QString &ip, quint16 port);
    bool handshake();
    bool ensureConnected();
    // Sends a request and sorts out the answer: true on ACK_OK. Sets
    // lastError for silence, an unauthorised session or an error answer.
    std::optional<ZkPacket> call(quint16 command, QByteArrayView data = {});
    bool simpleCall(quint16 command, QByteArrayView data = {});
    void sessionLost();
    // No answer came: the session is over. Always false.
    bool silenceEndsSession();
    bool fail(int error);
    bool succeed();

    std::optional<QList<quint32>> readSizes();
    // The record bytes of a whole table, through the buffered read with the
    // old direct read as fallback.
    std::optional<QByteArray> readTable(quint16 innerCommand, quint32 table);
    bool loadUsers();
    bool ensureUsers();
    int userRecordSize();
    const ZkUser *findUser(qint64 enrolment);
    bool writeUser(const ZkUser &user);
    bool uploadBuffer(const QByteArray &data);


    void onEvent(const ZkPacket &packet);
    void keepAlive();

    ZkConnection m_connection;
    QTimer m_keepAlive;
    int m_missedProbes = 0;
    Transport m_transport = Transport::Auto;
    int m_connectTimeoutMs = 3000;
    int m_machineNumber = 1;
    quint32 m_commKey = 0;
    const Clock *m_clock;
    bool m_connected = false;
    bool m_refreshPending = false;
    int m_lastError = Ok;

    ZkUserDirectory m_users;
    ZkRecordConverter m_converter;
    int m_userRecordSize = 0;
    QList<ZkUser> m_userIteration;
    qsizetype m_userCursor = 0;
    TerminalLogCursor m_logs;
    QHash<quint32, QByteArray> m_templates; // uid << 8 | finger
    bool m_templatesLoaded = false;

    quint64 m_cardNumber = 0;
    std::optional<int> m_accGroup;
    std::array<std::optional<int>, 3> m_accTimeZones;
};
