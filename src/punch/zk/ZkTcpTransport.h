/*
 * Declares the TCP transport: the owned socket, the frame reader that splits its stream into
 * packets, and the flag that separates local closes from peer closes.
 */
#pragma once

#include "punch/zk/ZkTcpFrameReader.h"
#include "punch/zk/ZkTransport.h"

class QTcpSocket;

class ZkTcpTransport final : public ZkTransport
{
    Q_OBJECT

public:
    explicit ZkTcpTransport(QObject *parent = nullptr);
    ~ZkTcpTransport() override;

    bool open(const QString &host, quint16 port, int timeoutMs) override;
    void close() override;
    bool isOpen() const override;
    bool send(const ZkPacket &packet) override;
    bool waitForData(int ms) override;
    QList<ZkPacket> take() override;
    quint32 readChunkSize() const override;
    QString errorText() const override;

private:
    bool waitConnected(int timeoutMs);

    QTcpSocket *m_socket;
    ZkTcpFrameReader m_reader;
    /* True only while close() runs and from the destructor on. */
    bool m_closing = false;
};
