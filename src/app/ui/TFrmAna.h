#pragma once

#include "app/CommandTable.h"
#include "common/ui/ChildWindowHost.h"
#include "app/ui/CommandMenus.h"
#include "app/ui/CommandWindows.h"
#include "app/ui/MainToolBars.h"
#include "app/ui/PassCommands.h"
#include "app/ui/TFrSec.h"
#include "app/ui/TFrSplash.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class BackupController;
class Clock;
class Database;
class DataFolderChange;
class NavigationTree;
class OnlineDevicesWatch;
class PeriodBox;
class PersonQuery;
class Prompter;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class RecordNavigator;
class RecordSource;
class ReportToolBar;
struct ProgramSettings;

// The main window: a maximised multi-document frame with the window menu,
// the navigation tree, the tool bars and the clock. It completes the start-up
// on its first show, dispatches every command, owns the shared record
// navigator and search command, and enforces that global operations first
// close all child windows.
class TFrmAna : public QMainWindow, public ChildWindowHost
{
    Q_OBJECT
public:
    TFrmAna(ProgramSettings &settings, Prompter &prompter, const Clock &clock,
            CommandWindows windows = CommandWindows::standard(), QWidget *parent = nullptr);
    ~TFrmAna() override;

    ProgramSettings &settings() const { return m_settings; }
    Prompter &prompter() const { return m_prompter; }
    const Clock &clock() const { return m_clock; }
    // The user-interface thread's connection to the tables. Throws VeskError
    // while the tables could not be opened.
    Database &database() const;
    QMdiArea *mdiArea() const { return m_mdi; }

    // Runs a command as the menu and the tree do; errors are shown and the
    // main window stays.
    void runCommand(CommandKey key);
    bool isCommandAvailable(const CommandNode &node) const;

    // Bindings of the active child window; each goes with its owner.
    void bindRecordSource(QWidget *owner, RecordSource *source);
    void bindSearch(QWidget *owner, std::function<void()> handler);
    // The personnel window's pass commands; they run only while that window
    // is the active child window.
    void bindPassCommands(QWidget *owner, PassCommands *commands);
    void unbind(QWidget *owner);

    bool hasOpenChildWindows() const override;
    bool closeChildWindowsFor(GlobalOperation operation) override;
    // Closes every child window from the last to the first; false when one
    // refused to close.
    bool closeAllChildWindows();
    // The single-instance window of a command, if open.
    QMdiSubWindow *openWindowOf(CommandKey key) const;

    // The options dialog's change of the data and network folders.
    void changeDataFolders(const DataFolderChange &change);
    // The options dialog's report settings: the company name on reports and
    // the payroll transfer file, stored when changed.
    void applyReportOptions(const QString &oldCompany, const QString &company, const QString &payrollFile);
    // The options dialog's server address, kept for the next start.
    void applyServerAddress(const QString &oldAddress, const QString &address);
    // Takes the start-up splash into the registry slot "Hakkında" also uses.
    void adoptSplash(TFrSplash *splash);
    // A second start asked us to come to the front.
    void bringToFront();

    // Rebuilds the "Eski Bilgiler" list (start-up, after a carry-over).
    void fillPeriodList();

    // The person search's "&Yazdır": the report preparation window on the
    // person list of that search.
    void printPersonList(const PersonQuery &persons);

    // F9: "Çakışan İzin Ara" while that command is enabled, else "Dosyadan Aktar".
    void runF9();

    // The enabling rules; evaluated whenever the event loop goes idle.
    void updateCommandStates();

    // For tests and later windows.
    QAction *commandAction(CommandKey key) const;
    QAction *searchAction() const { return m_bars.search; }
    const QList<QAction *> &passActions() const { return m_bars.passActions; }
    QMenu *backupMenu() const { return m_menus.backupMenu(); }
    NavigationTree *navigationTree() const { return m_tree; }
    RecordNavigator *recordNavigator() const { return m_navigator; }
    QComboBox *periodBox() const { return m_bars.periods; }
    QLabel *clockLabel() const { return m_bars.clock; }
    QToolBar *toolBar(const QString &objectName) const;
    BackupController *backup() const { return m_backup; }
    OnlineDevicesWatch *onlineWatch() const { return m_onlineWatch; }
    TFrSplash *splash() const { return m_splash; }
    TFrSec *optionsDialog() const { return m_options; }
    // The report tool bar, "Kaydet", open and "Yazdir" of the active preview.
    ReportToolBar *reportTools() const { return m_reportTools; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    using SlotKey = std::pair<int, int>;
    static SlotKey slotKey(CommandKey key) { return {int(key.id), key.reportNumber}; }

    void buildToolBars();
    void installHiddenKeys();
    void firstShow();
    void prepareTables();
    void openMonitorIfOnline();
    void openMonitorForNewDevice();
    void runBuiltIn(const CommandNode &node);
    void openWindow(const CommandNode &node, const CommandWindows::Entry &entry);
    QMdiSubWindow *addChildWindow(QWidget *widget, int picture);
    void showOptions();
    void restoreBackup();
    void showAbout();
    void openHelp();
    void search();
    bool passCommandsAvailable() const;
    void tickClock();

    ProgramSettings &m_settings;
    Prompter &m_prompter;
    const Clock &m_clock;
    CommandWindows m_windows;
    std::unique_ptr<Database> m_db;

    QMdiArea *m_mdi = nullptr;
    NavigationTree *m_tree = nullptr;
    CommandMenus m_menus;
    MainToolBars m_bars;
    RecordNavigator *m_navigator = nullptr;
    ReportToolBar *m_reportTools = nullptr;
    QPointer<QWidget> m_passOwner;
    PassCommands *m_passCommands = nullptr;
    PeriodBox *m_periodSwitch = nullptr;
    QTimer m_clockTimer;

    std::map<SlotKey, QPointer<QMdiSubWindow>> m_slots;
    QPointer<TFrSplash> m_splash;
    QPointer<TFrSec> m_options;
    QPointer<QWidget> m_searchOwner;
    std::function<void()> m_searchHandler;
    BackupController *m_backup = nullptr;
    OnlineDevicesWatch *m_onlineWatch = nullptr;

    bool m_firstShowDone = false;
    bool m_showMonitorOnActivation = false;
    bool m_hiddenKeyW = false;
    bool m_hiddenKeyT = false;
};
