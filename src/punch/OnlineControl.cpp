#include "punch/OnlineControl.h"

#include "common/VeskError.h"
#include "punch/OnlineDecisionService.h"
#include "punch/OnlineLogStore.h"
#include "store/Database.h"

OnlineControl::OnlineControl(const ProgramFolder &folder, QString dataFile, QString rootFile, PeriodTableNames names,
                             const Clock &clock, PassTerminalFactory factory, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_dataFile(std::move(dataFile))
    , m_rootFile(std::move(rootFile))
    , m_names(std::move(names))
    , m_clock(clock)
    , m_factory(std::move(factory))
{
    qRegisterMetaType<PassEvent>();
    qRegisterMetaType<PassDecision>();
    m_terminalThread.setObjectName(QStringLiteral("online-terminals"));
    m_decisionThread.setObjectName(QStringLiteral("online-decisions"));
    connect(&m_deviceTableTimer, &QTimer::timeout, this, &OnlineControl::readDeviceTable);
}

OnlineControl::~OnlineControl()
{
    stop();
}

void OnlineControl::start(const QList<DeviceRow> &devices)
{
    if (isRunning())
        return;
    m_journal = std::make_unique<OnlineLogStore>(m_folder, m_clock);

    m_service = new OnlineDecisionService(m_dataFile, m_rootFile, m_names, *m_journal);
    m_service->moveToThread(&m_decisionThread);
    connect(&m_decisionThread, &QThread::finished, m_service, &QObject::deleteLater);
    m_hub = new OnlineTerminalHub(m_factory, m_clock);
    m_hub->moveToThread(&m_terminalThread);
    connect(&m_terminalThread, &QThread::finished, m_hub, &QObject::deleteLater);

    connect(m_hub, &OnlineTerminalHub::passArrived, m_service, &OnlineDecisionService::handle);
    connect(m_service, &OnlineDecisionService::decided, m_hub, &OnlineTerminalHub::answer, Qt::DirectConnection);
    connect(m_hub, &OnlineTerminalHub::deviceConnected, this, &OnlineControl::deviceConnected);
    connect(m_hub, &OnlineTerminalHub::deviceDisconnected, this, &OnlineControl::deviceDisconnected);
    connect(m_hub, &OnlineTerminalHub::deviceUnreachable, this, &OnlineControl::deviceUnreachable);
    connect(m_hub, &OnlineTerminalHub::answered, this, &OnlineControl::passAnswered);
    connect(m_service, &OnlineDecisionService::stored, this, &OnlineControl::passStored);
    connect(m_service, &OnlineDecisionService::failed, this, &OnlineControl::failed);

    m_decisionThread.start();
    m_terminalThread.start();
    // The connection exists before the first pass can arrive.
    bool opened = false;
    QMetaObject::invokeMethod(m_service, &OnlineDecisionService::open, Qt::BlockingQueuedConnection, &opened);
    if (!opened) {
        const QString reason = m_service->lastError();
        stop();
        throw VeskError(QStringLiteral("Geçiş tabloları açılamadı: ") + reason);
    }
    m_devices = devices;
    QMetaObject::invokeMethod(m_hub, [hub = m_hub, devices] { hub->startTerminals(devices); }, Qt::QueuedConnection);
}

void OnlineControl::updateDevices(const QList<DeviceRow> &devices)
{
    if (!isRunning() || devices == m_devices)
        return;
    m_devices = devices;
    QMetaObject::invokeMethod(m_hub, [hub = m_hub, devices] { hub->syncTerminals(devices); }, Qt::QueuedConnection);
}

void OnlineControl::followDeviceTable(int intervalMs)
{
    m_deviceTableTimer.start(intervalMs);
}

void OnlineControl::readDeviceTable()
{
    if (!isRunning())
        return;
    try {
        if (!m_deviceTable)
            m_deviceTable = std::make_unique<Database>(m_dataFile, m_rootFile);
        updateDevices(loadDeviceRows(*m_deviceTable, DeviceSelection::Online));
    } catch (const VeskError &e) {
        // The running terminals go on; the next reading may succeed.
        m_deviceTable.reset();
        Q_EMIT failed(QStringLiteral("Cihaz listesi okunamadı: ") + e.message());
    }
}

void OnlineControl::stop()
{
    if (!isRunning())
        return;
    m_deviceTableTimer.stop();
    m_deviceTable.reset();
    // Terminals first, so no new pass comes in; then every pass already
    // queued is decided and stored before the connection closes.
    QMetaObject::invokeMethod(m_hub, &OnlineTerminalHub::stopTerminals, Qt::BlockingQueuedConnection);
    m_terminalThread.quit();
    m_terminalThread.wait();
    QMetaObject::invokeMethod(m_service, &OnlineDecisionService::close, Qt::BlockingQueuedConnection);
    m_decisionThread.quit();
    m_decisionThread.wait();
    m_hub = nullptr;
    m_service = nullptr;
    m_journal->close();
    m_journal.reset();
}
