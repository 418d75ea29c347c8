#pragma once

#include "SimPunch.h"
#include "ZkSimTables.h"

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
    using Format = ZkSimTables::Format;

    using Sender = std::function<void(const QString &peer, const ZkPacket &packet, bool tcp)>;

    ZkSimDevice(SimTerminal &terminal, quint32 commKey, Sender sender, QObject *parent = nullptr);

    void setFormat(Format format) { m_tables.setFormat(format); }
    Format format() const { return m_tables.format(); }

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

    bool writeUser(const QByteArray &record);
    void startEnroll(const QString &peer, Session &session, const ZkPacket &request);

    SimTerminal &m_terminal;
    quint32 m_commKey;
    Sender m_send;
    ZkSimTables m_tables;
    QHash<QString, Session> m_sessions;
    quint16 m_nextSessionId = 0x1234;
    int m_nextEnrollResult = 0;
    bool m_silent = false;
    int m_dropReplies = 0;
    int m_enrollGeneration = 0;
};
