#pragma once

#include "punch/zk/ZkTransport.h"

class QUdpSocket;

// UDP: the socket stays bound to one local port for the whole session
// (terminals key sessions and send events to the sender's address) and is
// connected to the terminal, so datagrams from anyone else are not read.
class ZkUdpTransport final : public ZkTransport
{
    Q_OBJECT

public:
    explicit ZkUdpTransport(QObject *parent = nullptr);
    ~ZkUdpTransport() override;

    bool open(const QString &host, quint16 port, int timeoutMs) override;
    void close() override;
    bool isOpen() const override;
    bool send(const ZkPacket &packet) override;
    bool waitForData(int ms) override;
    QList<ZkPacket> take() override;
    quint32 readChunkSize() const override;
    QString errorText() const override;

private:
    QUdpSocket *m_socket;
};
