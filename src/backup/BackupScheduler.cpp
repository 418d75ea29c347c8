#include "backup/BackupScheduler.h"

#include "settings/ProgramSettings.h"
#include "backup/BackupSchedule.h"
#include "common/Clock.h"

BackupScheduler::BackupScheduler(const ProgramSettings &settings, const Clock &clock, std::function<bool()> blocked,
                                 QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_blocked(std::move(blocked))
{
}

BackupScheduler::~BackupScheduler() = default;

void BackupScheduler::createDailyTimer()
{
    m_daily = std::make_unique<QTimer>();
    m_daily->setSingleShot(true);
    m_daily->setInterval(BackupSchedule::DailyIntervalMs);
    connect(m_daily.get(), &QTimer::timeout, this, &BackupScheduler::dailyTimerFired);
    m_daily->start();
}

bool BackupScheduler::start()
{
    switch (BackupSchedule::atStart(m_settings, m_clock.now())) {
    case BackupSchedule::StartAction::StartDailyTimer:
        createDailyTimer();
        return false;
    case BackupSchedule::StartAction::BackUp:
        return true;
    case BackupSchedule::StartAction::None:
        break;
    }
    return false;
}

void BackupScheduler::settingsChanged()
{
    if (!BackupSchedule::wantsDailyTimer(m_settings))
        m_daily.reset();
    else if (!m_daily)
        createDailyTimer();
}

void BackupScheduler::pause()
{
    m_pausedWhileActive = m_daily && m_daily->isActive();
    if (m_pausedWhileActive)
        m_daily->stop();
}

void BackupScheduler::resume()
{
    if (m_pausedWhileActive && m_daily)
        m_daily->start();
    m_pausedWhileActive = false;
}

void BackupScheduler::dailyTimerFired()
{
    if (!m_daily)
        return;
    m_daily->stop();
    const bool blocked = m_blocked && m_blocked();
    switch (BackupSchedule::dailyTick(m_settings, m_clock.now(), blocked)) {
    case BackupSchedule::TickAction::NotDue:
        // After a wait for a busy program the daily pace comes back.
        m_daily->setInterval(BackupSchedule::DailyIntervalMs);
        m_daily->start();
        break;
    case BackupSchedule::TickAction::RetrySoon:
        m_daily->setInterval(BackupSchedule::RetryIntervalMs);
        m_daily->start();
        break;
    case BackupSchedule::TickAction::BackUp:
        // Tried once per run: the timer stays stopped.
        Q_EMIT backupDue();
        break;
    }
}
