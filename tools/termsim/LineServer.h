#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>

#include <functional>

class QTcpServer;
class QTcpSocket;

// A TCP server for line-based protocols: hands every complete line of a
// connection to the owner, cuts connections whose line grows past the
// limit or that stay idle too long.
class LineServer : public QObject
{
    Q_OBJECT

public:
    // Gets the connection and the line (without the line end).
    using LineHandler = std::function<void(QTcpSocket *connection, const QString &line)>;

    LineServer(LineHandler handler, qsizetype maxLineLength, QObject *parent = nullptr);

    QString listen(const QHostAddress &address, quint16 port);
    quint16 port() const;

signals:
    void connectionClosed(QTcpSocket *connection);

private:
    void accept();
    void read(QTcpSocket *connection);

    LineHandler m_handler;
    qsizetype m_maxLineLength;
    QTcpServer *m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
