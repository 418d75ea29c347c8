#pragma once

#include "punch/OnlineTerminalSession.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QThread>

#include <map>
#include <memory>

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
    // Makes the running terminals those of `devices`: a new row gets a
    // session, a row gone or changed loses its own; the rest run on.
    void syncTerminals(const QList<DeviceRow> &devices);
    // Closes every terminal; returns once they are gone.
    Q_INVOKABLE void stopTerminals();
    // Hands the answer to its terminal's thread; callable from any thread,
    // so a decision reaches its terminal without a stop on the hub's thread.
    void answer(const PassDecision &decision);

Q_SIGNALS:
    void deviceConnected(qint64 device);
    void deviceDisconnected(qint64 device);
    void deviceUnreachable(qint64 device);
    void passArrived(const PassEvent &event);
    // The answer is on the terminal; latencyNs from the event's arrival.
    void answered(const PassDecision &decision, qint64 latencyNs, bool shown);

private:
    struct Slot
    {
        std::unique_ptr<QThread> thread;
        OnlineTerminalSession *session = nullptr;
    };
    void startTerminal(const DeviceRow &device);
    static void stopSlot(Slot &slot);

    PassTerminalFactory m_factory;
    const Clock &m_clock;
    mutable QMutex m_slotsMutex; // answer() reads the slots from the deciding thread
    // By the session's number, which its passes carry; numbers are not reused.
    std::map<int, Slot> m_slots;
    int m_nextIndex = 0;
};
