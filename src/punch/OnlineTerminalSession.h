#pragma once

#include "punch/DeviceRow.h"
#include "punch/PassDecision.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class Clock;
class PassTerminal;

using PassTerminalFactory = std::function<std::unique_ptr<PassTerminal>(const DeviceRow &)>;

// One on-line terminal on a thread of its own: the terminal is created,
// used and destroyed there. A slow or unreachable terminal then delays only
// its own answers, and the answers of many terminals go out side by side.
// A connection that fails or drops is tried again after a pause that
// doubles from one second up to half a minute, until it is back.
class OnlineTerminalSession : public QObject
{
    Q_OBJECT
public:
    static constexpr int FirstRetryMs = 1000;
    static constexpr int LastRetryMs = 30000;

    OnlineTerminalSession(int index, DeviceRow device, PassTerminalFactory factory, const Clock &clock);
    ~OnlineTerminalSession() override;

    // Creates the terminal and starts its connection; on the session's thread.
    Q_INVOKABLE void open();
    Q_INVOKABLE void answer(const PassDecision &decision);
    Q_INVOKABLE void close();

    const DeviceRow &device() const { return m_device; }
    // The pause after one of `currentMs`: doubled, at most LastRetryMs.
    static int nextRetryMs(int currentMs) { return currentMs >= LastRetryMs / 2 ? LastRetryMs : currentMs * 2; }

Q_SIGNALS:
    void deviceConnected(qint64 device);
    // The connection was up and is gone; attempts follow.
    void deviceDisconnected(qint64 device);
    // The first failed attempt after a connection or at the start.
    void deviceUnreachable(qint64 device);
    void passArrived(const PassEvent &event);
    // The answer is on the terminal; latencyNs from the event's arrival.
    void answered(const PassDecision &decision, qint64 latencyNs, bool shown);

private:
    void attempt();
    void lost(int generation);
    void scheduleRetry();
    void emitPass(qint64 enrolment, const QString &cardText);

    int m_index;
    DeviceRow m_device;
    PassTerminalFactory m_factory;
    const Clock &m_clock;
    std::unique_ptr<PassTerminal> m_terminal;
    QString m_cardText; // the last card read at this terminal
    QTimer m_retry;
    int m_retryMs = FirstRetryMs;
    bool m_reportedDown = false; // once per outage
    int m_generation = 0;        // of the terminal object in use
};
