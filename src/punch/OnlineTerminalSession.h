#pragma once

#include "punch/DeviceRow.h"
#include "punch/PassDecision.h"

#include <QObject>

#include <functional>
#include <memory>

class Clock;
class PassTerminal;

using PassTerminalFactory = std::function<std::unique_ptr<PassTerminal>(const DeviceRow &)>;

// One on-line terminal on a thread of its own: the terminal is created,
// used and destroyed there. A slow or unreachable terminal then delays only
// its own answers, and the answers of many terminals go out side by side.
class OnlineTerminalSession : public QObject
{
    Q_OBJECT
public:
    OnlineTerminalSession(int index, DeviceRow device, PassTerminalFactory factory, const Clock &clock);
    ~OnlineTerminalSession() override;

    // Creates the terminal and starts its connection; on the session's thread.
    Q_INVOKABLE void open();
    Q_INVOKABLE void answer(const PassDecision &decision);
    Q_INVOKABLE void close();

Q_SIGNALS:
    void deviceConnected(qint64 device);
    void passArrived(const PassEvent &event);
    // The answer is on the terminal; latencyNs from the event's arrival.
    void answered(const PassDecision &decision, qint64 latencyNs, bool shown);

private:
    void emitPass(qint64 enrolment, const QString &cardText);

    int m_index;
    DeviceRow m_device;
    PassTerminalFactory m_factory;
    const Clock &m_clock;
    std::unique_ptr<PassTerminal> m_terminal;
    QString m_cardText; // the last card read at this terminal
};
