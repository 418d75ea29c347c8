#pragma once

#include "SimPunch.h"

#include "punch/zk/ZkPacket.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class SimTerminal;
struct SimUser;
struct ZkAttendance;
struct ZkUser;

// The device side of the ZK protocol for one simulated terminal: sessions,
// comm-key check, reply ids and the cached last reply, every command of the
// terminal and the real-time events. It speaks through `send` (peer key,
// packet); the server decides whether that is a datagram or a TCP frame.
class ZkSimDevice : public QObject
{
    Q_OBJECT

public:
    // Record widths: colour screen (72-byte users, 40-byte records, 32-byte
    // punch events) or black-and-white (28-byte users, 16- or 8-byte records,
    // 12- or 10-byte punch events).
    enum class Format { Tft, Bw, BwOld };

    using Sender = std::function<void(const QString &peer, const ZkPacket &packet, bool tcp)>;

    ZkSimDevice(SimTerminal &terminal, quint32 commKey, Sender sender, QObject *parent = nullptr);

    void setFormat(Format format) { m_format = format; }
    Format format() const { return m_format; }
    static std::optional<Format> formatFromName(const QString &name);

    // A packet from `peer` ("udp:host:port" or "tcp:N").
    void receive(const QString &peer, bool tcp, const ZkPacket &packet);
    // The TCP connection of `peer` is gone.
    void forget(const QString &peer);

    // --- operator and test hooks ---
    void punch(qint64 enrolment, int verifyMode, int inOutMode, const QDateTime &time);
    bool verify(qint64 enrolment); // −1 = nobody identified
    void card(quint32 cardNumber);
    void fingerTouch();
    void setNextEnrollResult(int result) { m_nextEnrollResult = result; }
    void setSilent(bool silent) { m_silent = silent; }
    void dropReplies(int count) { m_dropReplies = count; }
    // The peers with an open session.
    QStringList peers() const { return m_sessions.keys(); }

private:
    struct Session
    {
        quint16 id = 0;
        bool tcp = false;
        bool authenticated = false;
        quint32 eventMask = 0;
        std::optional<quint16> lastReplyId;
        QList<ZkPacket> lastReply;
        QByteArray readBuffer;
        QByteArray upload;
        bool uploading = false;
        quint32 uploadSize = 0;
    };

    void handle(const QString &peer, Session &session, const ZkPacket &request);
    void reply(const QString &peer, Session &session, quint16 command, quint16 replyId, QByteArray data = {},
               std::optional<quint16> sessionSlot = std::nullopt);
    void push(const QString &peer, Session &session, const ZkPacket &packet);
    void sendBulk(const QString &peer, Session &session, quint16 replyId, const QByteArray &data);
    void pushEvent(quint32 flag, const ZkPacket &event);

    QByteArray option(const QByteArray &name) const;
    QByteArray freeSizes() const;
    QByteArray usersTable() const;
    QByteArray attendanceTable() const;
    QByteArray templatesTable() const;
    std::optional<QByteArray> table(quint16 innerCommand, quint32 parameter) const;

    bool writeUser(const QByteArray &record);
    void startEnroll(const QString &peer, Session &session, const ZkPacket &request);
    ZkUser toZkUser(const SimUser &user) const;
    ZkAttendance toZkAttendance(const SimPunch &punch) const;
    int userRecordSize() const;
    int attendanceRecordSize() const;
    int punchEventForm() const;
    QByteArray encodeText(const QString &text) const;
    QString decodeText(const QByteArray &bytes) const;

    SimTerminal &m_terminal;
    quint32 m_commKey;
    Sender m_send;
    Format m_format = Format::Tft;
    QHash<QString, Session> m_sessions;
    quint16 m_nextSessionId = 0x1234;
    int m_nextEnrollResult = 0;
    bool m_silent = false;
    int m_dropReplies = 0;
    int m_enrollGeneration = 0;
};
