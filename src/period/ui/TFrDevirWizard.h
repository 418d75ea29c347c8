#pragma once

#include "backup/BackupResult.h"
#include "common/BackgroundJob.h"

#include <QDate>
#include <QDialog>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

class CarryOver;
class Clock;
class Database;
class JobWindowGuard;
class Prompter;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
struct ProgramSettings;

namespace ApplicationBusy {
class Scope;
}

// "Devir Sihirbazı": choose the oldest month, confirm, run the carry-over.
// The backup and the change run on worker threads while the wizard is
// disabled; the questions are asked in between, before anything changes.
// It closes only through "&Vazgeç" or "Son".
class TFrDevirWizard : public QDialog
{
    Q_OBJECT
public:
    // attempted: called after every carry-over attempt (the main window
    // fills its period list again).
    TFrDevirWizard(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                   std::function<void()> attempted = {}, QWidget *parent = nullptr);
    ~TFrDevirWizard() override;

    int page() const;
    bool isRunning() const { return m_running; }
    const QList<QDate> &months() const { return m_months; }

    static QString pageOneText();
    static QString pageTwoText();
    static QString workingText();

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void fillMonths(Database &db);
    void monthChosen(int row);
    void next();
    void back();
    void start();
    void stepEnded(const QString &error);
    void backupEnded(const QString &error);
    void changeEnded(const QString &error);
    void finish(bool completed);
    void openHelp();
    QString monthLine() const;

    ProgramSettings &m_settings;
    Prompter &m_prompter;
    const Clock &m_clock;
    std::function<void()> m_attempted;

    QList<QDate> m_months;
    int m_chosen = -1;
    bool m_running = false;
    bool m_changing = false;
    bool m_mayClose = false;
    std::unique_ptr<CarryOver> m_carryOver;
    std::unique_ptr<ApplicationBusy::Scope> m_busy;
    BackupOutcome m_backup;

    QStackedWidget *m_pages = nullptr;
    QListWidget *m_monthList = nullptr;
    QLabel *m_workText = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_finish = nullptr;
    QPushButton *m_help = nullptr;
    // The backup first, then the change; last: its work writes the members above.
    BackgroundJob m_job;
};
