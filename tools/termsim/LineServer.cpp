#include "LineServer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
// A connection that sends nothing for this long is closed.
constexpr int IdleMs = 5 * 60 * 1000;
} // namespace

LineServer::LineServer(LineHandler handler, qsizetype maxLineLength, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_maxLineLength(maxLineLength)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &LineServer::accept);
}

QString LineServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server->listen(address, port) ? QString() : m_server->errorString();
}

quint16 LineServer::port() const
{
    return m_server->serverPort();
}

void LineServer::accept()
{
    while (QTcpSocket *connection = m_server->nextPendingConnection()) {
        // Terminals answer small packets at once.
        connection->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_buffers.insert(connection, {});
        auto *idle = new QTimer(connection);
        idle->setSingleShot(true);
        idle->start(IdleMs);
        connect(idle, &QTimer::timeout, connection, &QTcpSocket::disconnectFromHost);
        connect(connection, &QTcpSocket::readyRead, this, [this, connection, idle] {
            idle->start(IdleMs);
            read(connection);
        });
        connect(connection, &QTcpSocket::disconnected, this, [this, connection] {
            m_buffers.remove(connection);
            emit connectionClosed(connection);
            connection->deleteLater();
        });
    }
}

void LineServer::read(QTcpSocket *connection)
{
    auto it = m_buffers.find(connection);
    if (it == m_buffers.end())
        return;
    it->append(connection->readAll());
    for (;;) {
        it = m_buffers.find(connection);
        if (it == m_buffers.end())
            return;
        const qsizetype end = it->indexOf('\n');
        if (end < 0)
            break;
        QString line = QString::fromUtf8(it->first(end));
        it->remove(0, end + 1);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        m_handler(connection, line);
    }
    if (it != m_buffers.end() && it->size() > m_maxLineLength) {
        it->clear();
        connection->disconnectFromHost();
    }
}
