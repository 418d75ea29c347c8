#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class Clock;
struct ProgramSettings;

// Drives the automatic backup on the user-interface thread: the check at
// start and the daily timer, tried once per run. It decides when; whoever
// listens to backupDue asks and runs the backup.
class BackupScheduler : public QObject
{
    Q_OBJECT
public:
    // `blocked`: whether the program is busy or a modal window is active now.
    BackupScheduler(const ProgramSettings &settings, const Clock &clock, std::function<bool()> blocked,
                    QObject *parent = nullptr);
    ~BackupScheduler() override;

    // The check at start: starts the daily timer, or returns true when a
    // weekly or monthly backup is due now.
    bool start();
    // After the settings dialog: drops the daily timer unless the daily
    // backup is on, and starts one when it is on and none exists.
    void settingsChanged();

    bool hasDailyTimer() const { return m_daily != nullptr; }
    const QTimer *dailyTimer() const { return m_daily.get(); }

    // Around a running backup the daily timer waits.
    void pause();
    void resume();

    // What happens when the daily timer fires (public so tests need not wait).
    void dailyTimerFired();

Q_SIGNALS:
    // The daily backup is due and nothing stands in its way.
    void backupDue();

private:
    void createDailyTimer();

    const ProgramSettings &m_settings;
    const Clock &m_clock;
    std::function<bool()> m_blocked;
    std::unique_ptr<QTimer> m_daily;
    bool m_pausedWhileActive = false;
};
