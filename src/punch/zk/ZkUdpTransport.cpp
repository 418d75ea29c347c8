#include "punch/zk/ZkUdpTransport.h"

#include "punch/zk/ZkProtocol.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

ZkUdpTransport::ZkUdpTransport(QObject *parent)
    : ZkTransport(parent)
    , m_socket(new QUdpSocket(this))
{
    connect(m_socket, &QUdpSocket::readyRead, this, &ZkUdpTransport::readyRead);
}

ZkUdpTransport::~ZkUdpTransport() = default;

bool ZkUdpTransport::open(const QString &host, quint16 port, int timeoutMs)
{
    close();
    m_socket->connectToHost(host, port);
    return m_socket->waitForConnected(timeoutMs);
}

void ZkUdpTransport::close()
{
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
}

bool ZkUdpTransport::isOpen() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

bool ZkUdpTransport::send(const ZkPacket &packet)
{
    return m_socket->write(packet.encode()) >= 0;
}

bool ZkUdpTransport::waitForData(int ms)
{
    if (m_socket->hasPendingDatagrams())
        return true;
    return m_socket->waitForReadyRead(ms);
}

QList<ZkPacket> ZkUdpTransport::take()
{
    QList<ZkPacket> packets;
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram(ZkProtocol::MaxPacketSize + 1);
        if (auto packet = ZkPacket::decode(datagram.data()))
            packets.append(std::move(*packet));
    }
    return packets;
}

quint32 ZkUdpTransport::readChunkSize() const
{
    return ZkProtocol::UdpReadChunk;
}

QString ZkUdpTransport::errorText() const
{
    return m_socket->errorString();
}
