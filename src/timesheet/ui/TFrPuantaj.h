#pragma once

#include "common/BackgroundJob.h"
#include "timesheet/TimesheetRequest.h"
#include "timesheet/TimesheetRun.h"

#include <QDialog>

class Database;
class JobWindowGuard;
class Prompter;
class QCheckBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimeEdit;
struct ProgramSettings;

// "Puantaj ": computes the timesheet of a date range for every person or
// for the selection list. The run works on its own thread and connection;
// Escape asks before stopping it, and a stopped run leaves the result
// tables empty. While another workstation computes, a start is refused with
// a message and the tables keep the last complete run.
class TFrPuantaj : public QDialog
{
    Q_OBJECT
public:
    TFrPuantaj(Database &db, ProgramSettings &settings, Prompter &prompter, QWidget *parent = nullptr);
    ~TFrPuantaj() override;

    // For a caller that runs the computation itself (the reports): the
    // result tables to fill instead of the period's, and the selection
    // switch set without storing it in the settings.
    void setResultTables(const QString &dailyTable, const QString &totalsTable);
    void setSelectedOnly(bool selectedOnly, bool storeSetting);
    // "&Başlat": starts the run unless one is running.
    void start();
    bool isRunning() const { return m_job.isRunning(); }

    QDateEdit *startDate() const { return m_from; }
    QDateEdit *endDate() const { return m_to; }
    QCheckBox *selectedOnlyBox() const { return m_selectedOnly; }
    QPushButton *selectButton() const { return m_select; }
    QPushButton *startButton() const { return m_start; }
    QPushButton *saveButton() const { return m_save; }
    QProgressBar *progressBar() const { return m_progressBar; }
    QLabel *personLabel() const { return m_person; }
    QLabel *messageLabel() const { return m_message; }
    Progress &progress() { return m_job.progress(); }

    static QString stopQuestion();
    static QString completedMessage();
    static QString stoppedMessage();

Q_SIGNALS:
    void runFinished(bool stopped);

public Q_SLOTS:
    // Escape and closing: while a run is going on they ask whether to stop it.
    void reject() override;

private:
    void applySelectionRule();
    void selectionSwitchClicked(bool checked);
    void chooseSelection();
    void openPeriodSave();
    void runEnded(const QString &error);
    void setControlsEnabled(bool enabled);
    int selectionCount();

    Database &m_db;
    ProgramSettings &m_settings;
    Prompter &m_prompter;
    TimesheetRequest m_tables; // only the result table names are used
    bool m_storeSelectionSetting = true;
    TimesheetRequest m_request;
    TimesheetRun::Result m_result;
    bool m_refused = false; // another run fills the same tables

    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QTimeEdit *m_fromTime = nullptr;
    QTimeEdit *m_toTime = nullptr;
    QCheckBox *m_selectedOnly = nullptr;
    QPushButton *m_select = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_save = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_person = nullptr;
    QLabel *m_message = nullptr;
    JobWindowGuard *m_guard = nullptr;
    BackgroundJob m_job; // last: its work writes the members above
};
