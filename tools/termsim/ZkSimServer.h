#pragma once

#include "ZkSimDevice.h"

#include "punch/zk/ZkTcpFrameReader.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;
class SimTerminal;

// The sockets of one simulated ZK terminal: UDP and TCP on the same port
// number, as real terminals listen on 4370 for both.
class ZkSimServer : public QObject
{
    Q_OBJECT

public:
    ZkSimServer(SimTerminal &terminal, quint32 commKey, QObject *parent = nullptr);

    // Port 0 picks a port free for both protocols. Empty on success.
    QString listen(const QHostAddress &address, quint16 port);
    quint16 port() const { return m_port; }
    ZkSimDevice &device() { return m_device; }

    // Raw bytes to every peer with a session (robustness tests).
    void inject(const QByteArray &bytes);

    // A power cut: every session and socket is gone, nothing listens.
    void powerOff();
    // Listens again on the same port, with no sessions. Empty on success.
    QString powerOn();
    bool isPoweredOn() const { return m_poweredOn; }

private:
    void send(const QString &peer, const ZkPacket &packet, bool tcp);
    void readDatagrams();
    void acceptConnection();
    void readSocket(QTcpSocket *socket, const QString &peer);

    ZkSimDevice m_device;
    QUdpSocket *m_udp;
    QTcpServer *m_tcp;
    quint16 m_port = 0;
    QHostAddress m_address;
    bool m_poweredOn = false;
    int m_nextConnection = 0;
    QHash<QString, QTcpSocket *> m_sockets;
    QHash<QTcpSocket *, ZkTcpFrameReader> m_readers;
};
