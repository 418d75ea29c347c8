#include "backup/ui/BackupController.h"

#include "settings/ProgramSettings.h"
#include "common/ui/ChildWindowHost.h"
#include "backup/ui/TFrYedekleme.h"
#include "backup/ui/TFrYedekSec.h"
#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "store/ApplicationBusy.h"

#include <QApplication>
#include <QTimer>

BackupController::BackupController(QWidget *mainWindow, ProgramSettings &settings, Prompter &prompter,
                                   const Clock &clock, ChildWindowHost &host, QObject *parent)
    : QObject(parent)
    , m_mainWindow(mainWindow)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_host(host)
    , m_scheduler(settings, clock, [] { return ApplicationBusy::isSet() || QApplication::activeModalWidget(); })
{
    connect(&m_scheduler, &BackupScheduler::backupDue, this, &BackupController::dailyBackupDue);
}

void BackupController::startSchedule()
{
    if (m_scheduler.start())
        QTimer::singleShot(0, this, &BackupController::askThenBackup);
}

void BackupController::askThenBackup()
{
    if (m_settings.sor != 0
        && m_prompter.question(TurkishLocale::applicationTitle(), QStringLiteral("Yedek almak için Tamam butonuna basınız."),
                               Prompter::Ok | Prompter::Cancel, Prompter::Ok, Prompter::Icon::Information)
            != Prompter::Ok)
        return;
    runBackup();
}

void BackupController::dailyBackupDue()
{
    if (m_host.hasOpenChildWindows()) {
        if (m_host.closeChildWindowsFor(GlobalOperation::AutomaticBackup))
            runBackup();
        return;
    }
    askThenBackup();
}

void BackupController::backUpNow()
{
    if (m_prompter.question(TurkishLocale::applicationTitle(),
                            QStringLiteral("Verileriniz yedeklenecek. Devam etmek istiyor musunuz?"),
                            Prompter::Yes | Prompter::No, Prompter::Yes, Prompter::Icon::Information)
        != Prompter::Yes)
        return;
    if (!m_host.closeChildWindowsFor(GlobalOperation::BackupNow))
        return;
    runBackup();
}

BackupResult BackupController::runBackup()
{
    m_scheduler.pause();
    TFrYedekleme window(m_settings, m_clock, m_prompter, m_mainWindow);
    window.setStartDelay(m_startDelayMs);
    window.exec();
    m_scheduler.resume();

    const BackupOutcome outcome = window.outcome();
    switch (outcome.result) {
    case BackupResult::Success:
        m_settings.sonYedek = m_clock.now();
        m_prompter.information(TurkishLocale::applicationTitle(), QStringLiteral("Yedekleme tamamlandı"));
        break;
    case BackupResult::Failure:
        m_prompter.warning(TurkishLocale::applicationTitle(),
                           QStringLiteral("Yedekleme işlemi yapılamadı!!")
                               + (outcome.message.isEmpty() ? QString() : QLatin1Char('\n') + outcome.message));
        break;
    case BackupResult::NothingToBackUp:
        break;
    }
    return outcome.result;
}

void BackupController::showSettings()
{
    TFrYedekSec dialog(m_settings, m_prompter, m_mainWindow);
    if (dialog.exec() == QDialog::Accepted)
        m_scheduler.settingsChanged();
}
