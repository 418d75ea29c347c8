#pragma once

#include "FaceSimDevice.h"
#include "LineServer.h"

#include <QHash>

// A simulated face terminal on TCP: each connection brings the device
// description line and the command line, gets the answer text, and is
// closed.
class FaceSimServer : public QObject
{
    Q_OBJECT

public:
    FaceSimServer(SimTerminal &terminal, QObject *parent = nullptr);

    QString listen(const QHostAddress &address, quint16 port) { return m_server.listen(address, port); }
    quint16 port() const { return m_server.port(); }
    void setSilent(bool silent) { m_silent = silent; }

private:
    void line(QTcpSocket *connection, const QString &text);

    FaceSimDevice m_device;
    LineServer m_server;
    QHash<QTcpSocket *, QString> m_descriptions;
    bool m_silent = false;
};
