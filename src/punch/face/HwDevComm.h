#pragma once

#include <QString>

#include <functional>

// The face terminal library call: a device description and a command go to
// the terminal, its answer text comes back. Over the network the call is
// one TCP connection to the description's ip_address and port_number: we
// send the description and the command, each as one UTF-8 line, and the
// terminal sends the answer and closes the connection.
//
// The call never throws and never hangs: a terminal that cannot be reached,
// stops sending, talks without end or answers as another kind of device
// gives the answer of a failed call (see FaceAnswer::failure), which does
// not contain "success".
class HwDevComm
{
public:
    // The largest log a terminal holds, and the longest line of it (a record
    // line is about 120 bytes; names in Turkish letters make it longer).
    static constexpr qint64 MaxRecords = 100000;
    static constexpr qint64 MaxRecordBytes = 256;
    // Largest answer we read: a full log ("GetRecord") with room for its
    // opening and closing.
    static constexpr qint64 MaxAnswerBytes = MaxRecords * MaxRecordBytes + 64 * 1024;
    // The slowest delivery we wait for (a terminal behind a 2 Mbit/s link)
    // and the time a terminal takes to gather a full log before it sends.
    static constexpr qint64 SlowestBytesPerSecond = 256 * 1024;
    static constexpr int GatherMs = 30000;
    // The longest whole call: a full log gathered and sent at the slowest
    // rate (130 s), never the ten minutes a stream without end could take.
    static constexpr int LongestCallMs = int(GatherMs + MaxAnswerBytes * 1000 / SlowestBytesPerSecond);

    // connect: time to open the connection; idle: longest pause while the
    // answer arrives; total: longest whole call.
    void setTimeouts(int connectMs, int idleMs, int totalMs);
    // While it says so, a call waiting for the terminal gives up at once
    // with a failed answer ("Bağlantı iptal edildi").
    void setStopCheck(std::function<bool()> stop) { m_stop = std::move(stop); }

    QString execute(const QString &description, const QString &command) const;

private:
    int m_connectMs = 5000;
    int m_idleMs = GatherMs;
    int m_totalMs = LongestCallMs;
    std::function<bool()> m_stop;
};
