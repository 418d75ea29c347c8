#include "FaceSimServer.h"

#include <QTcpSocket>

FaceSimServer::FaceSimServer(SimTerminal &terminal, QObject *parent)
    : QObject(parent)
    , m_device(terminal)
    , m_server([this](QTcpSocket *c, const QString &text) { line(c, text); }, 64 * 1024)
{
    connect(&m_server, &LineServer::connectionClosed, this,
            [this](QTcpSocket *connection) { m_descriptions.remove(connection); });
}

void FaceSimServer::line(QTcpSocket *connection, const QString &text)
{
    if (m_silent)
        return;
    const auto it = m_descriptions.constFind(connection);
    if (it == m_descriptions.constEnd()) {
        m_descriptions.insert(connection, text);
        return;
    }
    const QString answer = m_device.execute(*it, text);
    m_descriptions.remove(connection);
    connection->write(answer.toUtf8());
    connection->disconnectFromHost();
}
