#pragma once

#include "punch/zk/ZkPacket.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// The socket under a ZK session: UDP (one packet per datagram) or TCP
// (wrapped packets on a stream). Calls block with the given timeouts and
// never wait longer; packets with a wrong checksum are dropped on arrival.
class ZkTransport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool open(const QString &host, quint16 port, int timeoutMs) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool send(const ZkPacket &packet) = 0;
    // Waits at most `ms` for more bytes; false on time-out or a closed socket.
    virtual bool waitForData(int ms) = 0;
    // Every packet that has arrived completely so far.
    virtual QList<ZkPacket> take() = 0;
    // The bulk chunk to ask for per read-buffer request.
    virtual quint32 readChunkSize() const = 0;
    virtual QString errorText() const = 0;

    // Asked while opening: true gives up the attempt at once. Empty: never.
    void setStopCheck(std::function<bool()> stop) { m_stop = std::move(stop); }
    const std::function<bool()> &stopCheck() const { return m_stop; }
    bool hasStopCheck() const { return bool(m_stop); }
    bool stopRequested() const { return m_stop && m_stop(); }

signals:
    void readyRead();
    void peerClosed();

private:
    std::function<bool()> m_stop;
};
