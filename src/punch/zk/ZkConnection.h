#pragma once

#include "punch/zk/ZkBulkAssembler.h"
#include "punch/zk/ZkPacket.h"
#include "punch/zk/ZkTcpTransport.h"
#include "punch/zk/ZkUdpTransport.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

// One ZK session on one socket: numbers the requests, matches answers by
// their reply id, retries on silence and routes pushed events apart from
// answers. Calls block the calling thread for at most the reply time-out per
// attempt; events that arrive meanwhile are delivered afterwards, through the
// event loop of the thread that owns the object.
class ZkConnection : public QObject
{
    Q_OBJECT

public:
    enum class Transport { Udp, Tcp };

    explicit ZkConnection(QObject *parent = nullptr);
    ~ZkConnection() override;

    bool open(Transport transport, const QString &host, quint16 port, int connectTimeoutMs);
    void close();
    bool isOpen() const;
    Transport transport() const { return m_transportKind; }
    QString errorText() const;

    void setReplyTimeout(int ms) { m_replyTimeoutMs = ms; }
    int replyTimeout() const { return m_replyTimeoutMs; }
    void setAttempts(int attempts) { m_attempts = std::max(1, attempts); }
    // Asked while opening and waiting for answers: true ends the wait at
    // once, without an answer. Empty: never.
    void setStopCheck(std::function<bool()> stop);
    bool stopRequested() const { return m_stop && m_stop(); }
    void setSessionId(quint16 id) { m_sessionId = id; }
    quint16 sessionId() const { return m_sessionId; }
    // The reply id the next request will carry (tests and CONNECT use it).
    void resetReplyId() { m_replyId = 0; }

    // Sends one request and waits for the one packet answering it. A silent
    // terminal gets the same packet again (a terminal answers a repeated
    // reply id from its cache). Nothing after the last attempt.
    std::optional<ZkPacket> request(quint16 command, QByteArrayView data = {});
    // A request whose answer may be a bulk transfer (PREPARE_DATA, DATA…,
    // ACK_OK). A transfer that stalls is asked for again with a new reply id.
    // Nothing when the terminal stays silent.
    std::optional<ZkBulkAssembler> requestBulk(quint16 command, QByteArrayView data, qint64 maxSize);
    // Sends a packet without waiting for anything.
    void post(quint16 command, quint16 replyId, QByteArrayView data = {});
    // Sends a request without waiting; its answer is only noted. Used to
    // tell whether an idle terminal is still there.
    void probe(quint16 command);
    bool probePending() const { return m_probePending; }

    quint32 readChunkSize() const;

signals:
    void eventReceived(const ZkPacket &event);
    // The terminal closed the TCP connection. Delivered through the event
    // loop; a call in progress simply ends without an answer.
    void peerClosed();

private:
    quint16 nextReplyId();
    void send(quint16 command, quint16 replyId, QByteArrayView data);
    void intake();
    // The next answer carrying `replyId`, waiting until `deadline`.
    std::optional<ZkPacket> nextAnswer(quint16 replyId, QDeadlineTimer deadline);
    void flushEvents();
    void onPeerClosed();

    Transport m_transportKind = Transport::Udp;
    // Both sockets live as long as the connection: a socket is never
    // deleted while one of its own calls or signals is on the stack. They
    // are children, so moveToThread() takes them along.
    ZkUdpTransport m_udp;
    ZkTcpTransport m_tcp;
    ZkTransport *m_transport = nullptr;
    int m_replyTimeoutMs = 3000;
    int m_attempts = 3;
    std::function<bool()> m_stop;
    quint16 m_sessionId = 0;
    quint16 m_replyId = 0;
    QList<ZkPacket> m_answers;
    QList<ZkPacket> m_events;
    bool m_flushScheduled = false;
    bool m_probePending = false;
    quint16 m_probeReplyId = 0;
};
