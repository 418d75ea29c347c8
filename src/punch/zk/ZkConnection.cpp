/*
 * Runs one request/answer session over either socket. Every outgoing packet carries the current
 * session id and a reply id from nextReplyId(). Incoming packets pass through intake(), which
 * acknowledges and queues pushed events, swallows the answer to a pending probe and queues the
 * rest as answers. request() and requestBulk() block in nextAnswer(), which drains that queue for
 * the wanted reply id and waits on the socket in between. Events leave through flushEvents() on
 * the owning thread's event loop, not from inside a blocking call.
 */
#include "punch/zk/ZkConnection.h"

#include "punch/zk/ZkProtocol.h"

#include <QElapsedTimer>
#include <QMetaObject>

using namespace ZkProtocol;

namespace {
// Answers the terminal sent for requests we no longer wait for are dropped
// beyond this many, so a chatty peer cannot grow the queue.
constexpr qsizetype MaxQueuedAnswers = 4096;
constexpr qsizetype MaxQueuedEvents = 4096;
// How often a stop check is asked while an answer is waited for.
constexpr qint64 ZkStopPollMs = 50;
} // namespace

ZkConnection::ZkConnection(QObject *parent)
    : QObject(parent)
    , m_udp(this)
    , m_tcp(this)
{
    // Both sockets are wired once here. intake() always reads from whichever one is current, so
    // open() only has to switch m_transport.
    for (ZkTransport *transport : {static_cast<ZkTransport *>(&m_udp), static_cast<ZkTransport *>(&m_tcp)}) {
        connect(transport, &ZkTransport::readyRead, this, &ZkConnection::intake);
        connect(transport, &ZkTransport::peerClosed, this, &ZkConnection::onPeerClosed);
    }
}

ZkConnection::~ZkConnection() = default;

void ZkConnection::setStopCheck(std::function<bool()> stop)
{
    m_udp.setStopCheck(stop);
    m_tcp.setStopCheck(stop);
    // The stop check is copied into both sockets before it is moved here; moving it first would
    // hand them an empty function.
    m_stop = std::move(stop);
}

bool ZkConnection::open(Transport transport, const QString &host, quint16 port, int connectTimeoutMs)
{
    // Closing first drops answers left from an earlier session. Any transport value other than Tcp
    // selects UDP.
    close();
    m_transportKind = transport;
    if (transport == Transport::Tcp)
        m_transport = &m_tcp;
    else
        m_transport = &m_udp;
    m_sessionId = 0;
    m_replyId = 0;
    m_answers.clear();
    m_probePending = false;
    return m_transport->open(host, port, connectTimeoutMs);
}

void ZkConnection::close()
{
    if (!m_transport)
        return;
    m_transport->close();
    m_transport = nullptr;
    m_answers.clear();
}

bool ZkConnection::isOpen() const
{
    return m_transport && m_transport->isOpen();
}

QString ZkConnection::errorText() const
{
    return m_transport ? m_transport->errorText() : QString();
}

quint32 ZkConnection::readChunkSize() const
{
    return m_transport ? m_transport->readChunkSize() : UdpReadChunk;
}

quint16 ZkConnection::nextReplyId()
{
    const quint16 id = m_replyId;
    // Ids run from 0 to 65534 and then wrap to 0, so 65535 is never issued.
    m_replyId = m_replyId >= 65534 ? 0 : quint16(m_replyId + 1);
    return id;
}

void ZkConnection::send(quint16 command, quint16 replyId, QByteArrayView data)
{
    ZkPacket packet;
    packet.command = command;
    packet.sessionId = m_sessionId;
    packet.replyId = replyId;
    packet.data = data.toByteArray();
    m_transport->send(packet);
}

void ZkConnection::post(quint16 command, quint16 replyId, QByteArrayView data)
{
    if (isOpen())
        send(command, replyId, data);
}

void ZkConnection::probe(quint16 command)
{
    if (!isOpen())
        return;
    m_probeReplyId = nextReplyId();
    m_probePending = true;
    send(command, m_probeReplyId, {});
}

std::optional<ZkPacket> ZkConnection::request(quint16 command, QByteArrayView data)
{
    if (!isOpen())
        return std::nullopt;
    m_answers.clear();
    const quint16 replyId = nextReplyId();
    // Every attempt repeats the same reply id, so a late answer to the first send still matches.
    for (int attempt = 0; attempt < m_attempts && isOpen() && !stopRequested(); ++attempt) {
        send(command, replyId, data);
        if (auto answer = nextAnswer(replyId, QDeadlineTimer(m_replyTimeoutMs)))
            return answer;
    }
    return std::nullopt;
}

std::optional<ZkBulkAssembler> ZkConnection::requestBulk(quint16 command, QByteArrayView data, qint64 maxSize)
{
    if (!isOpen())
        return std::nullopt;
    for (int attempt = 0; attempt < m_attempts && isOpen() && !stopRequested(); ++attempt) {
        // Each attempt starts over with a fresh assembler and a new reply id. Packets left from
        // the abandoned transfer are cleared and would not match anyway.
        m_answers.clear();
        const quint16 replyId = nextReplyId();
        send(command, replyId, data);
        ZkBulkAssembler assembler(maxSize);
        // The time-out counts from the last packet of the transfer.
        while (auto answer = nextAnswer(replyId, QDeadlineTimer(m_replyTimeoutMs))) {
            if (assembler.feed(*answer) != ZkBulkAssembler::State::Waiting)
                return assembler;
        }
    }
    return std::nullopt;
}

std::optional<ZkPacket> ZkConnection::nextAnswer(quint16 replyId, QDeadlineTimer deadline)
{
    for (;;) {
        while (!m_answers.isEmpty()) {
            // Packets with other reply ids are discarded during the search, so stale answers do
            // not pile up.
            ZkPacket packet = m_answers.takeFirst();
            if (packet.replyId == replyId)
                return packet;
        }
        if (!isOpen() || deadline.hasExpired() || stopRequested())
            return std::nullopt;
        // With a stop check the wait goes in short pieces.
        const qint64 left = std::max<qint64>(1, deadline.remainingTime());
        const qint64 piece = m_stop ? std::min(left, ZkStopPollMs) : left;
        QElapsedTimer waited;
        waited.start();
        const bool arrived = m_transport->waitForData(int(piece));
        intake();
        // No data before the deadline means time-out or a socket error (an
        // unreachable UDP port reports at once): stop waiting either way.
        // Only a piece that ran its full length waits on.
        const bool pieceRanOut = piece < left && waited.elapsed() + 10 >= piece;
        if (!arrived && m_answers.isEmpty() && !pieceRanOut)
            return std::nullopt;
    }
}

void ZkConnection::intake()
{
    if (!m_transport)
        return;
    const QList<ZkPacket> packets = m_transport->take();
    for (const ZkPacket &packet : packets) {
        if (packet.command == CmdRegEvent) {
            // Acknowledged at once, so a terminal in queued mode sends the next.
            send(AckOk, packet.replyId, {});
            // Beyond the cap, an event is still acknowledged but not delivered.
            if (m_events.size() < MaxQueuedEvents)
                m_events.append(packet);
            continue;
        }
        // The probe's answer only clears the pending flag and never reaches a waiting request.
        if (m_probePending && packet.replyId == m_probeReplyId) {
            m_probePending = false;
            continue;
        }
        if (m_answers.size() < MaxQueuedAnswers)
            m_answers.append(packet);
    }
    // m_flushScheduled allows one queued flush per batch until that flush runs.
    if (!m_events.isEmpty() && !m_flushScheduled) {
        m_flushScheduled = true;
        QMetaObject::invokeMethod(this, &ZkConnection::flushEvents, Qt::QueuedConnection);
    }
}

void ZkConnection::onPeerClosed()
{
    // Queued, so a call on the stack finishes without an answer before peerClosed reaches its
    // receivers.
    QMetaObject::invokeMethod(this, &ZkConnection::peerClosed, Qt::QueuedConnection);
}

void ZkConnection::flushEvents()
{
    m_flushScheduled = false;
    // Because the list is taken first, events that arrive while a receiver runs land in a fresh
    // list and schedule their own flush.
    const QList<ZkPacket> events = std::exchange(m_events, {});
    for (const ZkPacket &event : events)
        emit eventReceived(event);
}
