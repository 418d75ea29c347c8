#pragma once

#include "backup/BackupResult.h"
#include "backup/BackupScheduler.h"

#include <QObject>
#include <QPointer>

class ChildWindowHost;
class Clock;
class Prompter;
class QWidget;
struct ProgramSettings;

// The backup as the main window offers it: "Şimdi Yedek Al", the backup
// settings dialog, the automatic schedule with its questions, and RunBackup
// (the backup window shown modally, then the outcome message).
class BackupController : public QObject
{
    Q_OBJECT
public:
    BackupController(QWidget *mainWindow, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                     ChildWindowHost &host, QObject *parent = nullptr);

    // The check at start (main window's first show). A weekly or monthly
    // backup that is due runs once the event loop is free.
    void startSchedule();
    // "Şimdi Yedek Al": asks, closes child windows, backs up.
    void backUpNow();
    // Shows the backup window modally; success records the moment in
    // "SonYedek". The daily timer waits meanwhile.
    BackupResult runBackup();
    // "Yedekleme" / "Seçenekler...".
    void showSettings();

    BackupScheduler &scheduler() { return m_scheduler; }
    // The backup window's wait before it starts (one second).
    void setStartDelay(int ms) { m_startDelayMs = ms; }

private:
    // The schedule's backup: asks first when "Sor" is set.
    void askThenBackup();
    void dailyBackupDue();

    QPointer<QWidget> m_mainWindow;
    ProgramSettings &m_settings;
    Prompter &m_prompter;
    const Clock &m_clock;
    ChildWindowHost &m_host;
    BackupScheduler m_scheduler;
    int m_startDelayMs = 1000;
};
