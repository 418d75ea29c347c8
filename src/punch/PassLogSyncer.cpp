#include "punch/PassLogSyncer.h"

#include "common/VeskError.h"
#include "store/Database.h"

PassLogSyncer::PassLogSyncer(QString dataFile, QString rootFile)
    : m_dataFile(std::move(dataFile))
    , m_rootFile(std::move(rootFile))
{
}

PassLogSyncer::~PassLogSyncer() = default;

void PassLogSyncer::open()
{
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(DelayMs);
    connect(m_timer, &QTimer::timeout, this, &PassLogSyncer::sync);
    try {
        m_db = std::make_unique<Database>(m_dataFile, m_rootFile);
    } catch (const VeskError &e) {
        Q_EMIT failed(e.message());
    }
}

void PassLogSyncer::request()
{
    m_pending = true;
    if (m_timer && !m_timer->isActive())
        m_timer->start();
}

void PassLogSyncer::sync()
{
    if (!m_pending || !m_db)
        return;
    m_pending = false;
    try {
        m_db->syncLogs();
    } catch (const VeskError &e) {
        Q_EMIT failed(QStringLiteral("Geçişler diske yazılamadı: ") + e.message());
    }
}

void PassLogSyncer::close()
{
    if (m_timer)
        m_timer->stop();
    sync();
    m_db.reset();
}
