#include "punch/OnlineTerminalHub.h"

#include "common/Clock.h"
#include "punch/PassStatus.h"
#include "punch/PassTerminal.h"
#include "punch/TerminalAnswer.h"

#include <chrono>

namespace {
qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

OnlineTerminalHub::OnlineTerminalHub(PassTerminalFactory factory, const Clock &clock)
    : m_factory(std::move(factory))
    , m_clock(clock)
{
}

OnlineTerminalHub::~OnlineTerminalHub()
{
    stopTerminals();
}

void OnlineTerminalHub::startTerminals(const QList<DeviceRow> &devices)
{
    m_slots.reserve(size_t(devices.size()));
    for (const DeviceRow &device : devices) {
        Slot slot;
        slot.device = device;
        slot.terminal = m_factory(device);
        if (!slot.terminal)
            continue;
        const int index = int(m_slots.size());
        PassTerminal *t = slot.terminal.get();
        connect(t, &PassTerminal::connected, this, [this, index] { Q_EMIT deviceConnected(m_slots[size_t(index)].device.no); });
        connect(t, &PassTerminal::cardRead, this,
                [this, index](quint64 card) { m_slots[size_t(index)].cardText = QString::number(card); });
        // A verification that recognised a user is followed by that user's
        // punch, which is decided then; only a card no user of the terminal
        // holds is decided as a card pass, so no pass is decided twice.
        connect(t, &PassTerminal::verified, this, [this, index](qint64 enrolment) {
            if (enrolment < 0)
                emitPass(index, CardPassEnrolment, m_slots[size_t(index)].cardText);
        });
        connect(t, &PassTerminal::attendance, this,
                [this, index](qint64 enrolment) { emitPass(index, enrolment, QString()); });
        m_slots.push_back(std::move(slot));
        // A terminal that cannot be reached stays silent; the others go on.
        t->connectDevice(device);
    }
}

void OnlineTerminalHub::stopTerminals()
{
    m_slots.clear();
}

void OnlineTerminalHub::emitPass(int index, qint64 enrolment, const QString &cardText)
{
    const Slot &slot = m_slots[size_t(index)];
    PassEvent e;
    e.terminal = index;
    e.device = slot.device.no;
    e.purpose = slot.device.onlinePurpose();
    e.enrolment = enrolment;
    e.cardText = cardText;
    e.eventTime = m_clock.now();
    e.receivedNs = monotonicNs();
    Q_EMIT passArrived(e);
}

void OnlineTerminalHub::answer(const PassDecision &decision)
{
    const int index = decision.event.terminal;
    if (index < 0 || size_t(index) >= m_slots.size())
        return;
    const TerminalAnswer a = TerminalAnswer::forDecision(decision);
    const bool shown = a.showOn(m_slots[size_t(index)].terminal->display());
    Q_EMIT answered(decision, monotonicNs() - decision.event.receivedNs, shown);
}
