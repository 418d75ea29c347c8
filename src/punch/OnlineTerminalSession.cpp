#include "punch/OnlineTerminalSession.h"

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

OnlineTerminalSession::OnlineTerminalSession(int index, DeviceRow device, PassTerminalFactory factory,
                                             const Clock &clock)
    : m_index(index)
    , m_device(std::move(device))
    , m_factory(std::move(factory))
    , m_clock(clock)
{
}

OnlineTerminalSession::~OnlineTerminalSession() = default;

void OnlineTerminalSession::open()
{
    m_terminal = m_factory(m_device);
    if (!m_terminal)
        return;
    PassTerminal *t = m_terminal.get();
    connect(t, &PassTerminal::connected, this, [this] { Q_EMIT deviceConnected(m_device.no); });
    connect(t, &PassTerminal::cardRead, this, [this](quint64 card) { m_cardText = QString::number(card); });
    // A verification that recognised a user is followed by that user's
    // punch, which is decided then; only a card no user of the terminal
    // holds is decided as a card pass, so no pass is decided twice.
    connect(t, &PassTerminal::verified, this, [this](qint64 enrolment) {
        if (enrolment < 0)
            emitPass(CardPassEnrolment, m_cardText);
    });
    connect(t, &PassTerminal::attendance, this, [this](qint64 enrolment) { emitPass(enrolment, QString()); });
    // A terminal that cannot be reached stays silent; the others go on.
    t->connectDevice(m_device);
}

void OnlineTerminalSession::close()
{
    m_terminal.reset();
}

void OnlineTerminalSession::emitPass(qint64 enrolment, const QString &cardText)
{
    PassEvent e;
    e.terminal = m_index;
    e.device = m_device.no;
    e.purpose = m_device.onlinePurpose();
    e.enrolment = enrolment;
    e.cardText = cardText;
    e.eventTime = m_clock.now();
    e.receivedNs = monotonicNs();
    Q_EMIT passArrived(e);
}

void OnlineTerminalSession::answer(const PassDecision &decision)
{
    if (!m_terminal)
        return;
    const TerminalAnswer a = TerminalAnswer::forDecision(decision);
    const bool shown = a.showOn(m_terminal->display());
    Q_EMIT answered(decision, monotonicNs() - decision.event.receivedNs, shown);
}
