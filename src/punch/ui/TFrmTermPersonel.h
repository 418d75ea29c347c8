#pragma once

#include "punch/DeviceRow.h"
#include "punch/TerminalUserData.h"
#include "settings/PeriodTableNames.h"
#include "store/ApplicationBusy.h"

#include <QHash>
#include <QThread>
#include <QWidget>

#include <functional>
#include <optional>

class Clock;
class Database;
class PassTerminalSession;
class PersonPassRecordSource;
class Prompter;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QSqlTableModel;
class QTableView;
class QTabWidget;

// "Personeller için  Geçiş Tanımları": cards, passwords, short names and
// fingerprint templates of every person, and the cards of the leave types,
// captured from one terminal that stays connected while the window is open.
// The terminal works on a thread of its own; Escape ends a wait.
class TFrmTermPersonel : public QWidget
{
    Q_OBJECT
public:
    TFrmTermPersonel(Database &db, const PeriodTableNames &names, Prompter &prompter, const Clock &clock,
                     QWidget *parent = nullptr);
    ~TFrmTermPersonel() override;

    // The device operation windows call this before they work: a held
    // terminal is given back (and waited for).
    void releaseHeldConnection();

    // --- commands (also reached through the menus) ---
    void chooseDevice(int index);
    void captureCard();
    void captureCards();
    void captureLeaveCard();
    void enrolFinger(int finger);
    void readTemplate(int finger);
    void removeTemplate(int finger);
    void readCard();
    void readPassword();
    bool confirmReadAll(const QString &what);
    void readAllUsers();
    void readAllFaceUsers();
    // Shows the person with the record key ("KAYITNO"); false when none has it.
    bool showPerson(qint64 recordKey);

    bool isConnected() const { return m_connected; }
    bool isWaiting() const { return m_waiting; }
    PersonPassRecordSource *recordSource() const { return m_source; }
    QTableView *grid() const { return m_grid; }
    QTableView *leaveGrid() const { return m_leaveGrid; }
    QSqlTableModel *leaveModel() const { return m_leaveModel; }
    QTabWidget *tabs() const { return m_tabs; }
    QComboBox *deviceBox() const { return m_devices; }
    QLabel *statusLabel() const { return m_status; }
    QAction *action(const QString &objectName) const;
    PassTerminalSession *session() const { return m_session; }

Q_SIGNALS:
    // A terminal request ended (connect, capture, enrol, read).
    void requestEnded();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildMenus();
    void buildGrids();
    void updateAvailability();
    bool requireConnection();
    void setWaiting(bool waiting);
    void cardCaptured(quint64 card);
    void storeCapturedCard(quint64 card);
    // Runs store work of a slot; an error is shown and false returned.
    bool guarded(const std::function<void()> &work);
    // Gives the card to the current person after the holder question; false
    // when the user said No or the card belongs to a leave type.
    bool storePersonCard(quint64 card, const QString &password, bool withPassword);
    void usersRead(const QList<TerminalUserData> &users);
    void faceUsersRead(const QList<TerminalUserData> &users);
    void refreshPersons();
    // Sends a request about the current person to the terminal.
    void askTerminal(const std::function<void(PassTerminalSession *, qint64, const QString &)> &request);
    void showMenuFor(QTableView *view, const QPoint &pos);

    Database &m_db;
    PeriodTableNames m_names;
    Prompter &m_prompter;
    const Clock &m_clock;
    std::optional<ApplicationBusy::Scope> m_busy;
    QList<DeviceRow> m_deviceRows;
    QThread m_thread;
    PassTerminalSession *m_session = nullptr;
    bool m_connected = false;
    bool m_waiting = false;
    // A read of every user: the terminal's thread cannot be stopped meanwhile.
    bool m_readingAll = false;
    DeviceKind m_kind = DeviceKind::Unknown;
    enum class Capture { None, Person, Persons, LeaveType } m_capture = Capture::None;

    QComboBox *m_devices = nullptr;
    QTabWidget *m_tabs = nullptr;
    QTableView *m_grid = nullptr;
    QSqlTableModel *m_model = nullptr;
    PersonPassRecordSource *m_source = nullptr;
    QTableView *m_leaveGrid = nullptr;
    QSqlTableModel *m_leaveModel = nullptr;
    QLabel *m_status = nullptr;
    QMenu *m_menu = nullptr;
    QHash<QString, QAction *> m_actions;
};
