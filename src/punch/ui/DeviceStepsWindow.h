#pragma once

#include "common/BackgroundJob.h"
#include "punch/DeviceOperation.h"
#include "punch/DeviceRow.h"
#include "punch/LogOperation.h"
#include "punch/MessageLog.h"

#include <QDialog>

#include <functional>
#include <optional>

class Clock;
class Database;
class JobWindowGuard;
class Prompter;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class StatusListView;
class TFrmTermPerSec;
struct ProgramSettings;

// The four numbered steps of the device operation windows — devices,
// operation, users, start — with the status box and the progress bar. The
// run works on a worker thread with its own connection; Escape ends the
// work on the device being worked on. Subclasses give the operation list
// and do the work.
class DeviceStepsWindow : public QDialog
{
    Q_OBJECT
public:
    enum class Role { TeachCards, TeachCardsAndFingers, TeachUsers, DeleteUsers, Download, DownloadAndErase, Erase,
                      SetClock, Separator };
    struct Operation
    {
        QString text;
        Role role = Role::Separator;
        // False for items that are listed but start nothing.
        bool startable = true;
    };

    ~DeviceStepsWindow() override;

    // Called on the window's thread before every run: releases a terminal
    // another window holds.
    void setBeforeRun(std::function<void()> release) { m_beforeRun = std::move(release); }

    // "Başlat": asks the operation's question, then runs.
    void start();
    bool isRunning() const { return m_job.isRunning(); }
    // The selection as the "Seç" dialog gave it.
    void setSelection(const QStringList &numbers, const QStringList &names);

    QListWidget *deviceList() const { return m_devices; }
    QListWidget *operationList() const { return m_operations; }
    QCheckBox *leaveCardBox() const { return m_leaveCards; }
    QRadioButton *allUsersButton() const { return m_allUsers; }
    QRadioButton *selectedUsersButton() const { return m_selectedUsers; }
    QPushButton *selectButton() const { return m_select; }
    QPushButton *startButton() const { return m_start; }
    QGroupBox *step(int number) const;
    StatusListView *status() const { return m_status; }
    QProgressBar *progressBar() const { return m_progressBar; }
    TFrmTermPerSec *selectionDialog() const { return m_selection; }

    // The log operation of a role; nothing for the other roles.
    static std::optional<LogOperation> logOperationOf(Role role);
    // The terminal operation of a role; nothing for the log operations.
    static std::optional<DeviceOperation> deviceOperationOf(Role role);

    // The question "Başlat" asks for an operation, with its caption.
    static QString question(Role role, bool allUsers);
    static QString questionCaption(Role role);

Q_SIGNALS:
    void runFinished();

public Q_SLOTS:
    void reject() override;

protected:
    DeviceStepsWindow(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                      const QString &caption, QList<Operation> operations, DeviceSelection devices,
                      QWidget *parent);

    // On the worker thread, with its own connection.
    virtual void work(Database &db, Role role, const QList<DeviceRow> &devices, const PersonChoice &persons,
                      bool leaveCards) = 0;
    // Escape while running, on the window's thread.
    virtual void cancelCurrentDevice() = 0;

    ProgramSettings &settings() const { return m_settings; }
    const Clock &clock() const { return m_clock; }
    MessageLog &log() { return m_log; }
    Progress &progress() { return m_job.progress(); }

    // For the subclass's destructor: a run still going (only when the
    // program ends) is told to stop and waited for.
    void stopAndWait();

private:
    void fillDevices();
    void deviceTicked();
    void operationChosen();
    void usersChosen();
    void chooseUsers();
    void runEnded(const QString &error);
    void setStepEnabled(int number, bool enabled);
    Role currentRole() const;
    bool currentStartable() const;
    // The ticked devices' rows, read again on the worker's connection.
    QList<DeviceRow> tickedRows(Database &db, const QList<std::pair<qint64, QString>> &ticked);

    Database &m_db;
    ProgramSettings &m_settings;
    Prompter &m_prompter;
    const Clock &m_clock;
    QList<Operation> m_operationItems;
    DeviceSelection m_deviceSelection;
    std::function<void()> m_beforeRun;
    MessageLog m_log;
    Role m_runRole = Role::Separator;
    QStringList m_numbers;
    QStringList m_names;

    QListWidget *m_devices = nullptr;
    QListWidget *m_operations = nullptr;
    QCheckBox *m_leaveCards = nullptr;
    QRadioButton *m_allUsers = nullptr;
    QRadioButton *m_selectedUsers = nullptr;
    QPushButton *m_select = nullptr;
    QPushButton *m_start = nullptr;
    QList<QGroupBox *> m_steps;
    StatusListView *m_status = nullptr;
    QProgressBar *m_progressBar = nullptr;
    TFrmTermPerSec *m_selection = nullptr;
    BackgroundJob m_job; // last: its work writes the members above
};
