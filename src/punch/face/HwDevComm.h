#pragma once

#include <QString>

// The face terminal library call: a device description and a command go to
// the terminal, its answer text comes back. Over the network the call is
// one TCP connection to the description's ip_address and port_number: we
// send the description and the command, each as one UTF-8 line, and the
// terminal sends the answer and closes the connection.
//
// The call never throws and never hangs: a terminal that cannot be reached,
// stops sending or talks without end gives the answer of a failed call (see
// FaceAnswer::failure), which does not contain "success".
class HwDevComm
{
public:
    // connect: time to open the connection; idle: longest pause while the
    // answer arrives; total: longest whole call.
    void setTimeouts(int connectMs, int idleMs, int totalMs);

    QString execute(const QString &description, const QString &command) const;

    // Largest answer we read; a "GetRecord" of a full terminal stays far below.
    static constexpr qint64 MaxAnswerBytes = 256LL << 20;

private:
    int m_connectMs = 5000;
    int m_idleMs = 30000;
    int m_totalMs = 10 * 60 * 1000;
};
