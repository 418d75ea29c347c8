#pragma once

#include <functional>

class QAbstractSocket;

// Blocking socket waits a window can give up (Escape while a terminal is
// being reached). With a stop check the wait goes in short pieces and ends
// as soon as the check says so; without one they are Qt's own waits.
class SocketWait
{
public:
    // Connected within `timeoutMs`; false on time-out, refusal or stop.
    static bool connected(QAbstractSocket &socket, int timeoutMs, const std::function<bool()> &stop);
    // Something to read within `timeoutMs`; false on time-out, a socket
    // error or stop.
    static bool readable(QAbstractSocket &socket, int timeoutMs, const std::function<bool()> &stop);
};
