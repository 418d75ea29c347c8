#pragma once

#include "punch/DeviceRow.h"
#include "punch/PassDecision.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>

class Clock;
class PassTerminal;

using PassTerminalFactory = std::function<std::unique_ptr<PassTerminal>(const DeviceRow &)>;

// Holds the on-line terminals on one thread: turns their events into
// passes and shows the answers on them. The terminals are created, used
// and destroyed on the hub's thread.
class OnlineTerminalHub : public QObject
{
    Q_OBJECT
public:
    OnlineTerminalHub(PassTerminalFactory factory, const Clock &clock);
    ~OnlineTerminalHub() override;

    void startTerminals(const QList<DeviceRow> &devices);
    Q_INVOKABLE void stopTerminals();
    Q_INVOKABLE void answer(const PassDecision &decision);

Q_SIGNALS:
    void deviceConnected(qint64 device);
    void passArrived(const PassEvent &event);
    // The answer is on the terminal; latencyNs from the event's arrival.
    void answered(const PassDecision &decision, qint64 latencyNs, bool shown);

private:
    struct Slot
    {
        DeviceRow device;
        std::unique_ptr<PassTerminal> terminal;
        QString cardText; // the last card read at this terminal
    };
    void emitPass(int index, qint64 enrolment, const QString &cardText);

    PassTerminalFactory m_factory;
    const Clock &m_clock;
    std::vector<Slot> m_slots;
};
