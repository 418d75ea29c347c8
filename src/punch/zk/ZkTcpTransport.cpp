/*
 * ZkTransport over TCP. The object owns a QTcpSocket; send wraps each encoded packet with
 * ZkTcpFrameReader::wrap; take drains the socket into the frame reader and decodes each complete
 * frame. m_closing keeps disconnects caused by close() or destruction from emitting peerClosed.
 * open clears the reader, so bytes from an earlier connection are not read as part of the new one.
 */
#include "punch/zk/ZkTcpTransport.h"

#include "punch/zk/ZkProtocol.h"

#include "punch/SocketWait.h"

#include <QTcpSocket>

ZkTcpTransport::ZkTcpTransport(QObject *parent)
    : ZkTransport(parent)
    , m_socket(new QTcpSocket(this))
{
    connect(m_socket, &QTcpSocket::readyRead, this, &ZkTcpTransport::readyRead);
    // Only a disconnect this object did not start reaches peerClosed.
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        if (!m_closing)
            emit peerClosed();
    });
}

ZkTcpTransport::~ZkTcpTransport()
{
    // Set first, so any disconnect reported during teardown is not passed on as peerClosed.
    m_closing = true;
}

bool ZkTcpTransport::open(const QString &host, quint16 port, int timeoutMs)
{
    // Any previous connection is dropped before connecting again.
    close();
    m_reader.clear();
    m_socket->connectToHost(host, port);
    if (waitConnected(timeoutMs)) {
        // Commands and answers are small packets: send them at once instead
        // of waiting for the peer's delayed acknowledgement.
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return true;
    }
    // A failed or timed-out connect leaves the socket aborted and unconnected.
    close();
    return false;
}

bool ZkTcpTransport::waitConnected(int timeoutMs)
{
    return SocketWait::connected(*m_socket, timeoutMs, stopCheck());
}

void ZkTcpTransport::close()
{
    // abort may report the disconnect at once; the flag keeps that from counting as the peer
    // closing.
    m_closing = true;
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    m_closing = false;
}

bool ZkTcpTransport::isOpen() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

bool ZkTcpTransport::send(const ZkPacket &packet)
{
    // Fails when the write is rejected or nothing could be flushed.
    return m_socket->write(ZkTcpFrameReader::wrap(packet.encode())) >= 0 && m_socket->flush();
}

bool ZkTcpTransport::waitForData(int ms)
{
    // Bytes already buffered count as data even after the peer has gone.
    if (m_socket->bytesAvailable() > 0)
        return true;
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    return m_socket->waitForReadyRead(ms);
}

QList<ZkPacket> ZkTcpTransport::take()
{
    QList<ZkPacket> packets;
    if (m_socket->bytesAvailable() > 0)
        m_reader.append(m_socket->readAll());
    while (auto bytes = m_reader.next()) {
        // Frames whose checksum does not match are dropped without notice.
        if (auto packet = ZkPacket::decode(*bytes))
            packets.append(std::move(*packet));
    }
    return packets;
}

quint32 ZkTcpTransport::readChunkSize() const
{
    return ZkProtocol::TcpReadChunk;
}

QString ZkTcpTransport::errorText() const
{
    return m_socket->errorString();
}
