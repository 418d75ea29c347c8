#include "punch/SocketWait.h"

#include <QAbstractSocket>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <poll.h>

namespace {
// How often a stop check is asked while a wait goes on.
constexpr qint64 StopPollMs = 50;
} // namespace

bool SocketWait::connected(QAbstractSocket &socket, int timeoutMs, const std::function<bool()> &stop)
{
    // waitForConnected() gives the attempt up when it returns, so it cannot
    // wait in pieces; the socket's descriptor is watched instead until it can
    // be written (connected or refused), and the socket then finds out which.
    const qintptr fd = socket.socketDescriptor();
    if (!stop || fd < 0 || socket.state() != QAbstractSocket::ConnectingState)
        return socket.waitForConnected(timeoutMs);
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (stop())
            return false;
        pollfd watched{int(fd), POLLOUT, 0};
        if (::poll(&watched, 1, int(std::min(deadline.remainingTime(), StopPollMs))) != 0)
            return socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())));
        if (deadline.hasExpired())
            return false;
    }
}

bool SocketWait::readable(QAbstractSocket &socket, int timeoutMs, const std::function<bool()> &stop)
{
    if (!stop)
        return socket.waitForReadyRead(timeoutMs);
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (stop())
            return false;
        const qint64 left = std::max<qint64>(1, deadline.remainingTime());
        const qint64 piece = std::min(left, StopPollMs);
        QElapsedTimer waited;
        waited.start();
        if (socket.waitForReadyRead(int(piece)))
            return true;
        // The last piece, a false before the piece ran out (a socket error)
        // or a socket that closed end the wait.
        if (piece == left || waited.elapsed() + 10 < piece || socket.state() != QAbstractSocket::ConnectedState)
            return false;
    }
}
