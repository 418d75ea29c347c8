#pragma once

#include "punch/OnlineTerminalSession.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QThread>

#include <memory>
#include <vector>

// Holds the on-line terminals, each in a session on a thread of its own:
// passes come from the sessions, answers go to the session of the pass's
// terminal. The hub itself lives on one thread and only routes.
class OnlineTerminalHub : public QObject
{
    Q_OBJECT
public:
    OnlineTerminalHub(PassTerminalFactory factory, const Clock &clock);
    ~OnlineTerminalHub() override;

    void startTerminals(const QList<DeviceRow> &devices);
    // Closes every terminal; returns once they are gone.
    Q_INVOKABLE void stopTerminals();
    // Hands the answer to its terminal's thread; callable from any thread,
    // so a decision reaches its terminal without a stop on the hub's thread.
    void answer(const PassDecision &decision);

Q_SIGNALS:
    void deviceConnected(qint64 device);
    void passArrived(const PassEvent &event);
    // The answer is on the terminal; latencyNs from the event's arrival.
    void answered(const PassDecision &decision, qint64 latencyNs, bool shown);

private:
    struct Slot
    {
        std::unique_ptr<QThread> thread;
        OnlineTerminalSession *session = nullptr;
    };

    PassTerminalFactory m_factory;
    const Clock &m_clock;
    mutable QMutex m_slotsMutex; // answer() reads the slots from the deciding thread
    std::vector<Slot> m_slots;
};
