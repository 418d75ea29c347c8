#include "punch/OnlineTerminalHub.h"

#include <vector>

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
    for (const DeviceRow &device : devices)
        startTerminal(device);
}

void OnlineTerminalHub::startTerminal(const DeviceRow &device)
{
    Slot slot;
    const int index = m_nextIndex++;
    slot.thread = std::make_unique<QThread>();
    slot.thread->setObjectName(QStringLiteral("terminal-%1").arg(device.no));
    slot.session = new OnlineTerminalSession(index, device, m_factory, m_clock);
    slot.session->moveToThread(slot.thread.get());
    // Passes go straight to the decisions and answers straight to the
    // terminal's thread: the hub's thread is no extra hop.
    connect(slot.session, &OnlineTerminalSession::deviceConnected, this, &OnlineTerminalHub::deviceConnected);
    connect(slot.session, &OnlineTerminalSession::deviceDisconnected, this, &OnlineTerminalHub::deviceDisconnected);
    connect(slot.session, &OnlineTerminalSession::deviceUnreachable, this, &OnlineTerminalHub::deviceUnreachable);
    connect(slot.session, &OnlineTerminalSession::passArrived, this, &OnlineTerminalHub::passArrived,
            Qt::DirectConnection);
    connect(slot.session, &OnlineTerminalSession::answered, this, &OnlineTerminalHub::answered, Qt::DirectConnection);
    slot.thread->start();
    QMetaObject::invokeMethod(slot.session, &OnlineTerminalSession::open, Qt::QueuedConnection);
    QMutexLocker lock(&m_slotsMutex);
    m_slots.emplace(index, std::move(slot));
}

void OnlineTerminalHub::syncTerminals(const QList<DeviceRow> &devices)
{
    QList<DeviceRow> wanted = devices;
    std::vector<Slot> closing;
    {
        QMutexLocker lock(&m_slotsMutex);
        for (auto it = m_slots.begin(); it != m_slots.end();) {
            const qsizetype at = wanted.indexOf(it->second.session->device());
            if (at >= 0) {
                wanted.removeAt(at);
                ++it;
            } else {
                closing.push_back(std::move(it->second));
                it = m_slots.erase(it);
            }
        }
    }
    for (Slot &slot : closing)
        stopSlot(slot);
    startTerminals(wanted);
}

void OnlineTerminalHub::stopTerminals()
{
    std::map<int, Slot> closing;
    {
        QMutexLocker lock(&m_slotsMutex);
        closing.swap(m_slots);
    }
    for (auto &[index, slot] : closing)
        stopSlot(slot);
}

void OnlineTerminalHub::stopSlot(Slot &slot)
{
    QMetaObject::invokeMethod(slot.session, &OnlineTerminalSession::close, Qt::BlockingQueuedConnection);
    slot.thread->quit();
    slot.thread->wait();
    delete slot.session;
    slot.session = nullptr;
}

void OnlineTerminalHub::answer(const PassDecision &decision)
{
    QMutexLocker lock(&m_slotsMutex);
    const auto it = m_slots.find(decision.event.terminal);
    if (it == m_slots.end())
        return; // the terminal was taken out of on-line work meanwhile
    OnlineTerminalSession *session = it->second.session;
    QMetaObject::invokeMethod(session, [session, decision] { session->answer(decision); }, Qt::QueuedConnection);
}
