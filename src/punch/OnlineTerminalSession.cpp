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
    , m_retry(this)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &OnlineTerminalSession::attempt);
}

OnlineTerminalSession::~OnlineTerminalSession() = default;

void OnlineTerminalSession::open()
{
    m_retryMs = FirstRetryMs;
    m_reportedDown = false;
    attempt();
}

void OnlineTerminalSession::attempt()
{
    m_terminal = m_factory(m_device);
    if (!m_terminal)
        return; // a terminal that cannot report live passes (serial line)
    PassTerminal *t = m_terminal.get();
    const int generation = ++m_generation;
    connect(t, &PassTerminal::connected, this, [this] {
        m_retryMs = FirstRetryMs;
        m_reportedDown = false;
        Q_EMIT deviceConnected(m_device.no);
    });
    // Handled after the terminal's own call has returned: it is destroyed there.
    connect(t, &PassTerminal::disconnected, this, [this, generation] { lost(generation); }, Qt::QueuedConnection);
    connect(t, &PassTerminal::cardRead, this, [this](quint64 card) { m_cardText = QString::number(card); });
    // A verification that recognised a user is followed by that user's
    // punch, which is decided then; only a card no user of the terminal
    // holds is decided as a card pass, so no pass is decided twice.
    connect(t, &PassTerminal::verified, this, [this](qint64 enrolment) {
        if (enrolment < 0)
            emitPass(CardPassEnrolment, m_cardText);
    });
    connect(t, &PassTerminal::attendance, this, [this](qint64 enrolment) { emitPass(enrolment, QString()); });
    if (t->connectDevice(m_device))
        return;
    m_terminal.reset();
    if (!m_reportedDown) {
        m_reportedDown = true;
        Q_EMIT deviceUnreachable(m_device.no);
    }
    scheduleRetry();
}

void OnlineTerminalSession::lost(int generation)
{
    if (!m_terminal || generation != m_generation)
        return; // an older connection, already replaced
    m_terminal.reset();
    m_cardText.clear();
    m_reportedDown = true;
    Q_EMIT deviceDisconnected(m_device.no);
    scheduleRetry();
}

void OnlineTerminalSession::scheduleRetry()
{
    m_retry.start(m_retryMs);
    m_retryMs = nextRetryMs(m_retryMs);
}

void OnlineTerminalSession::close()
{
    m_retry.stop();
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
