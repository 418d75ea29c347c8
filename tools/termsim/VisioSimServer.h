#pragma once

#include "LineServer.h"

#include <QSet>

class SimTerminal;

// A simulated Visio terminal speaking our line protocol
// (docs/visio-protocol.md).
class VisioSimServer : public QObject
{
    Q_OBJECT

public:
    VisioSimServer(SimTerminal &terminal, int machineNumber, QObject *parent = nullptr);

    QString listen(const QHostAddress &address, quint16 port) { return m_server.listen(address, port); }
    quint16 port() const { return m_server.port(); }
    void setSilent(bool silent) { m_silent = silent; }

private:
    void line(QTcpSocket *connection, const QString &text);
    QString answer(QTcpSocket *connection, const QStringList &words);

    SimTerminal &m_terminal;
    int m_machineNumber;
    LineServer m_server;
    QSet<QTcpSocket *> m_loggedIn;
    bool m_silent = false;
};
