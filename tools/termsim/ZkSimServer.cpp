/*
 * Runs the network side of one simulated ZK terminal, with a UDP socket and a TCP server bound to
 * the same port number. Datagrams arrive in readDatagrams and are handed to the owned ZkSimDevice
 * under a "udp:host:port" peer key. Each TCP connection gets a "tcp:N" key and its own
 * ZkTcpFrameReader, which reassembles frames before they are decoded. The device answers through
 * send, which either frame-wraps the packet onto the matching socket or parses the UDP key back
 * into an address and port. powerOff tears down every session and socket, and powerOn listens
 * again on the remembered address and port.
 */
#include "ZkSimServer.h"

#include "punch/zk/ZkProtocol.h"

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

namespace {
QString udpPeer(const QHostAddress &address, quint16 port)
{
    return QStringLiteral("udp:%1:%2").arg(address.toString()).arg(port);
}
} // namespace

ZkSimServer::ZkSimServer(SimTerminal &terminal, quint32 commKey, QObject *parent)
    : QObject(parent)
    , m_device(terminal, commKey, [this](const QString &peer, const ZkPacket &p, bool tcp) { send(peer, p, tcp); })
    , m_udp(new QUdpSocket(this))
    , m_tcp(new QTcpServer(this))
{
    connect(m_udp, &QUdpSocket::readyRead, this, &ZkSimServer::readDatagrams);
    connect(m_tcp, &QTcpServer::newConnection, this, &ZkSimServer::acceptConnection);
}

// The TCP port is bound first and UDP then tries the same number. With a fixed port, a UDP failure
// ends the attempt at once. With port 0 the loop retries, for example when TCP gets an OS-chosen
// port that UDP finds taken. On success the chosen port and address are stored so powerOn can
// reuse them.
QString ZkSimServer::listen(const QHostAddress &address, quint16 port)
{
    // With port 0 the TCP port is chosen first; UDP may find it taken, so try
    // a few times.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!m_tcp->listen(address, port))
            return m_tcp->errorString();
        const quint16 chosen = m_tcp->serverPort();
        if (m_udp->bind(address, chosen)) {
            m_port = chosen;
            m_address = address;
            m_poweredOn = true;
            return {};
        }
        m_tcp->close();
        if (port != 0)
            return m_udp->errorString();
    }
    return QStringLiteral("no port free for both UDP and TCP");
}

// If the TCP socket for the peer is already gone, the packet is dropped without error.
void ZkSimServer::send(const QString &peer, const ZkPacket &packet, bool tcp)
{
    if (tcp) {
        if (QTcpSocket *socket = m_sockets.value(peer))
            socket->write(ZkTcpFrameReader::wrap(packet.encode()));
        return;
    }
    // "udp:address:port"
    const qsizetype colon = peer.lastIndexOf(QLatin1Char(':'));
    const QHostAddress address(peer.mid(4, colon - 4));
    m_udp->writeDatagram(packet.encode(), address, quint16(peer.mid(colon + 1).toUInt()));
}

// The bytes are written as given, with no TCP frame wrap, so peers receive exactly the injected
// payload.
void ZkSimServer::inject(const QByteArray &bytes)
{
    for (const QString &peer : m_device.peers()) {
        if (QTcpSocket *socket = m_sockets.value(peer)) {
            socket->write(bytes);
        } else if (peer.startsWith(QStringLiteral("udp:"))) {
            const qsizetype colon = peer.lastIndexOf(QLatin1Char(':'));
            m_udp->writeDatagram(bytes, QHostAddress(peer.mid(4, colon - 4)), quint16(peer.mid(colon + 1).toUInt()));
        }
    }
}

// Sessions are forgotten before the maps are cleared. Each socket is disconnected from this object
// before abort, so its disconnected handler cannot run against the already cleared maps. m_port
// and m_address are kept for powerOn.
void ZkSimServer::powerOff()
{
    for (const QString &peer : m_device.peers())
        m_device.forget(peer);
    const QList<QTcpSocket *> sockets = m_sockets.values();
    m_sockets.clear();
    m_readers.clear();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_tcp->close();
    m_udp->close();
    m_poweredOn = false;
}

// Calling this while already listening does nothing and reports success.
QString ZkSimServer::powerOn()
{
    if (m_poweredOn)
        return {};
    return listen(m_address, m_port);
}

void ZkSimServer::readDatagrams()
{
    while (m_udp->hasPendingDatagrams()) {
        // The limit is one byte above the maximum packet size, so an oversized datagram still
        // arrives longer than the limit.
        const QNetworkDatagram datagram = m_udp->receiveDatagram(ZkProtocol::MaxPacketSize + 1);
        // Checksum failures are dropped silently, as the firmware does.
        if (const auto packet = ZkPacket::decode(datagram.data()))
            m_device.receive(udpPeer(datagram.senderAddress(), quint16(datagram.senderPort())), false, *packet);
    }
}

void ZkSimServer::acceptConnection()
{
    while (QTcpSocket *socket = m_tcp->nextPendingConnection()) {
        // Terminals answer small packets at once.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The counter is never reset, not even by powerOff, so a connection never reuses an
        // earlier peer key.
        const QString peer = QStringLiteral("tcp:%1").arg(++m_nextConnection);
        m_sockets.insert(peer, socket);
        m_readers.insert(socket, ZkTcpFrameReader());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, peer] { readSocket(socket, peer); });
        // This handler runs inside the socket's own signal, so the socket is freed with
        // deleteLater instead of being deleted directly.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, peer] {
            m_device.forget(peer);
            m_sockets.remove(peer);
            m_readers.remove(socket);
            socket->deleteLater();
        });
    }
}

void ZkSimServer::readSocket(QTcpSocket *socket, const QString &peer)
{
    // The lookup finds nothing once the socket has been removed by a disconnect or by powerOff.
    auto it = m_readers.find(socket);
    if (it == m_readers.end())
        return;
    it->append(socket->readAll());
    // Each complete frame is decoded in turn, and frames that fail to decode are skipped.
    while (auto bytes = it->next()) {
        if (const auto packet = ZkPacket::decode(*bytes))
            m_device.receive(peer, true, *packet);
        it = m_readers.find(socket); // the device may have dropped the session
        if (it == m_readers.end())
            return;
    }
    if (it->skippedBytes() > 0)
        socket->disconnectFromHost(); // not our protocol: hang up
}
