#include "punch/OnlineTerminalHub.h"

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
        slot.thread = std::make_unique<QThread>();
        slot.thread->setObjectName(QStringLiteral("terminal-%1").arg(device.no));
        slot.session = new OnlineTerminalSession(int(m_slots.size()), device, m_factory, m_clock);
        slot.session->moveToThread(slot.thread.get());
        // Passes go straight to the decisions and answers straight to the
        // terminal's thread: the hub's thread is no extra hop.
        connect(slot.session, &OnlineTerminalSession::deviceConnected, this, &OnlineTerminalHub::deviceConnected);
        connect(slot.session, &OnlineTerminalSession::passArrived, this, &OnlineTerminalHub::passArrived,
                Qt::DirectConnection);
        connect(slot.session, &OnlineTerminalSession::answered, this, &OnlineTerminalHub::answered,
                Qt::DirectConnection);
        slot.thread->start();
        QMetaObject::invokeMethod(slot.session, &OnlineTerminalSession::open, Qt::QueuedConnection);
        QMutexLocker lock(&m_slotsMutex);
        m_slots.push_back(std::move(slot));
    }
}

void OnlineTerminalHub::stopTerminals()
{
    std::vector<Slot> closing;
    {
        QMutexLocker lock(&m_slotsMutex);
        closing.swap(m_slots);
    }
    for (Slot &slot : closing) {
        QMetaObject::invokeMethod(slot.session, &OnlineTerminalSession::close, Qt::BlockingQueuedConnection);
        slot.thread->quit();
        slot.thread->wait();
        delete slot.session;
    }
}

void OnlineTerminalHub::answer(const PassDecision &decision)
{
    QMutexLocker lock(&m_slotsMutex);
    const int index = decision.event.terminal;
    if (index < 0 || size_t(index) >= m_slots.size())
        return;
    OnlineTerminalSession *session = m_slots[size_t(index)].session;
    QMetaObject::invokeMethod(session, [session, decision] { session->answer(decision); }, Qt::QueuedConnection);
}
