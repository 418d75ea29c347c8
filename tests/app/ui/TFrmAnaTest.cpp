/*
 * A Qt Test suite that drives the main window TFrmAna in a temporary home, with a ScriptedPrompter
 * that records every message and hands back queued answers and file names. Most tests pass TFrmAna
 * a CommandWindows table that maps a command id to a factory and an instance rule (Single,
 * Multiple or Modal). They then run commands through runCommand, menu actions or the navigation
 * tree, and check the MDI sub windows, tool bars and prompter records. Action and tool-bar states
 * are read only after an explicit updateCommandStates call. Other tests cover the options dialog
 * TFrSec, data folder changes, the on-line device watch, the help file and a hidden key sequence.
 */
#include "app/ClockText.h"
#include "app/DataFolderChange.h"
#include "app/OnlineDevicesWatch.h"
#include "app/ui/NavigationTree.h"
#include "app/ui/TFrSec.h"
#include "reports/ReportCompany.h"
#include "app/ui/TFrSplash.h"
#include "app/ui/TFrmAna.h"
#include "backup/ui/BackupController.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "settings/IniFile.h"
#include "store/ServerConnectionCheck.h"
#include "store/ApplicationBusy.h"
#include "store/Database.h"
#include "support/ExpectedTexts.h"
#include "support/TempHome.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// A child window that counts how often it was made.
struct Made
{
    // Counts factory calls. One Made can be shared by several factories, so the monitor test
    // expects 2: one report plus the monitor.
    int count = 0;
    // Each call appends node.reportNumber, so the report test can check order and repeats, such as
    // 14, 14, 22.
    QList<int> reportNumbers;
};

// The lambda keeps made by reference. Each test declares its Made before the TFrmAna, so the Made
// is destroyed after the window and stays valid while factories can still run.
WindowFactory childFactory(Made &made, const QString &title)
{
    // title is captured by value so the caller's temporary string may go away.
    return [&made, title](TFrmAna &, const CommandNode &node) {
        ++made.count;
        made.reportNumbers.append(node.reportNumber);
        // The widget has no parent, and its title is how tests tell which factory made the active
        // sub window.
        auto *w = new QWidget;
        w->setWindowTitle(title);
        return w;
    };
}

// A modal window that closes itself as soon as it is shown.
WindowFactory modalFactory(Made &made)
{
    // Counts each run of the modal command, even though the dialog it returns shows nothing
    // lasting.
    return [&made](TFrmAna &, const CommandNode &) {
        ++made.count;
        auto *dialog = new QDialog;
        // A zero-delay timer only fires once an event loop runs. If the window runs the dialog
        // modally, the accept arrives inside that loop and the test never blocks. With the dialog
        // as context, the timer is dropped if the dialog is deleted first.
        QTimer::singleShot(0, dialog, &QDialog::accept);
        return dialog;
    };
}

// Returns the texts of the menu bar's top-level actions in bar order, one per menu.
QStringList menuTitles(QMenuBar *bar)
{
    QStringList titles;
    for (QAction *a : bar->actions())
        titles.append(a->text());
    return titles;
}

} // namespace

class TFrmAnaTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Tables::None starts from a home with no tables, so showing the window must itself create the
    // data file and the Excel folder.
    void firstShowCompletesTheStartUp()
    {
        TempHome home(TempHome::Tables::None);
        ScriptedPrompter prompter;
        TFrmAna window(home.settings(), prompter, home.clock());
        window.show();

        QCOMPARE(window.windowTitle(), ExpectedTexts::ApplicationTitle);
        QVERIFY(QFileInfo::exists(home.settings().dataFile()));
        QVERIFY(QFileInfo(home.path() + QStringLiteral("Excel")).isDir());
        // With no carry-over done, the period box holds only its placeholder item and stays
        // disabled.
        QCOMPARE(window.periodBox()->count(), 1);
        QCOMPARE(window.periodBox()->itemText(0), QStringLiteral("Devir Yapılmamış..."));
        QVERIFY(!window.periodBox()->isEnabled());
        // Start-up selects the first top-level tree item.
        QCOMPARE(window.navigationTree()->currentItem(), window.navigationTree()->topLevelItem(0));
        QCOMPARE(window.clockLabel()->text(), clockText(home.clock().now()));
        QCOMPARE(window.clockLabel()->width(), 260);
        QCOMPARE(home.settings().tableNames.onlineLog(), QStringLiteral("ONL202403"));
        // Daily backup by default: the timer waits 20 seconds.
        QVERIFY(window.backup()->scheduler().hasDailyTimer());
        QCOMPARE(window.backup()->scheduler().dailyTimer()->interval(), 20000);
        // A normal start raises no message box.
        QVERIFY(prompter.records().isEmpty());
    }

    // The menu bar and the tree are built from one command hierarchy, so both must show the same
    // top-level names.
    void menuAndTreeCarryOneHierarchy()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrmAna window(home.settings(), prompter, home.clock());
        QCOMPARE(menuTitles(window.menuBar()),
                 (QStringList{QStringLiteral("Terminal Bilgi Aktarımı"), QStringLiteral("Vesk"), QStringLiteral("Araçlar"),
                              QStringLiteral("Pencere"), QStringLiteral("Bilgi"), QStringLiteral("Yardım")}));
        NavigationTree *tree = window.navigationTree();
        // The tree holds two top-level items, and the second matches a menu title.
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Vesk"));
        QVERIFY(tree->topLevelItem(0)->font(0).bold());
        QCOMPARE(tree->topLevelItem(0)->background(0).color(), QColor(130, 161, 209));
        QVERIFY(!tree->topLevelItem(0)->child(0)->font(0).bold());

        // Report 22 is reachable from the tree only: it has a tree item but no action.
        QVERIFY(tree->itemFor({CommandId::Report, 22}));
        QVERIFY(!window.commandAction({CommandId::Report, 22}));
        // Report 23 is present in the tree but hidden.
        QVERIFY(tree->itemFor({CommandId::Report, 23})->isHidden());
        // The backup command has an action but no tree item.
        QVERIFY(!tree->itemFor({CommandId::SimdiYedekAl}));

        // Every command now has its window.
        QVERIFY(window.commandAction({CommandId::PersonelTanimlari})->isEnabled());
        QVERIFY(tree->itemFor({CommandId::PersonelTanimlari})->flags() & Qt::ItemIsEnabled);
        // Every report kind opens the preparation window, which says when a
        // kind's form is not there yet.
        QVERIFY(window.commandAction({CommandId::Report, 0})->isEnabled());
        QVERIFY(window.commandAction({CommandId::Secenekler})->isEnabled());
        QVERIFY(window.commandAction({CommandId::SimdiYedekAl})->isEnabled());

        // Every tool bar and its captions.
        QStringList bars;
        // "Kayıt" is expected twice because two tool bars share that caption.
        for (QToolBar *bar : window.findChildren<QToolBar *>())
            bars.append(bar->windowTitle());
        QCOMPARE(bars, (QStringList{QStringLiteral("İşlem"), QStringLiteral("Kayıt"), QStringLiteral("Rapor"),
                                    QStringLiteral("Eski Bilgiler"), QStringLiteral("Zaman"), QStringLiteral("Kayıt")}));
        QCOMPARE(window.periodBox()->toolTip(), QStringLiteral("Eski Bilgilerinize buradan ulaşabilirsiniz"));
        // Search is bound to F3.
        QCOMPARE(window.searchAction()->shortcut(), QKeySequence(Qt::Key_F3));
    }

    // A Single command reuses its open sub window instead of calling its factory again.
    void singleInstanceCommandBringsTheSameWindowForward()
    {
        TempHome home;
        ScriptedPrompter prompter;
        Made made;
        CommandWindows windows;
        windows.add(CommandId::PersonelTanimlari, InstanceRule::Single, childFactory(made, QStringLiteral("Personel")));
        windows.add(CommandId::Report, InstanceRule::Multiple, childFactory(made, QStringLiteral("Rapor")));
        // The window takes the table by move, and the factories still point at the local Made.
        TFrmAna window(home.settings(), prompter, home.clock(), std::move(windows));
        window.show();

        window.runCommand({CommandId::PersonelTanimlari});
        QMdiSubWindow *first = window.openWindowOf({CommandId::PersonelTanimlari});
        QVERIFY(first);
        window.runCommand({CommandId::Report, 14});
        // The report opened last is active.
        QCOMPARE(window.mdiArea()->activeSubWindow()->windowTitle(), QStringLiteral("Rapor"));

        window.runCommand({CommandId::PersonelTanimlari});
        // Two calls so far, one for personnel and one for the report, so the second personnel run
        // made nothing new.
        QCOMPARE(made.count, 2);
        QCOMPARE(window.openWindowOf({CommandId::PersonelTanimlari}), first);
        QCOMPARE(window.mdiArea()->activeSubWindow(), first);
        // The sub window carries the picture value from the command's CommandTable entry.
        QCOMPARE(first->property("picture").toInt(),
                 CommandTable::find({CommandId::PersonelTanimlari})->picture);

        // The record tool bar lives as long as the personnel window.
        window.updateCommandStates();
        // The personnel record tool bar "KayitPersonel" shows once states are refreshed with the
        // personnel window open.
        QVERIFY(window.toolBar(QStringLiteral("KayitPersonel"))->isVisible());
        first->close();
        // QTRY waits, since the sub window may only disappear after the event loop runs.
        QTRY_VERIFY(!window.openWindowOf({CommandId::PersonelTanimlari}));
        window.updateCommandStates();
        QVERIFY(!window.toolBar(QStringLiteral("KayitPersonel"))->isVisible());
        window.runCommand({CommandId::PersonelTanimlari});
        // A closed single window is made again, which is the third factory call.
        QCOMPARE(made.count, 3);

        // "Hakkında" is single too: the same splash comes forward.
        window.runCommand({CommandId::Hakkinda});
        // QPointer turns null if the splash is deleted, so the later checks never touch a dangling
        // pointer.
        QPointer<TFrSplash> about = window.splash();
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->mode(), TFrSplash::Mode::About);
        window.runCommand({CommandId::Hakkinda});
        // The second run returns the same splash object rather than a new one.
        QCOMPARE(window.splash(), about.data());
        about->close();
    }

    // Pass actions are enabled only when the active child is the bound personnel window and that
    // window's PassCommands says they are enabled.
    void passCommandsRunOnlyWhileThePersonnelWindowIsActive()
    {
        // A local PassCommands that records every command it is asked to run; enabled stands for
        // the window's own state.
        struct Passes : PassCommands
        {
            bool enabled = true;
            QList<Command> ran;
            bool passCommandsEnabled() const override { return enabled; }
            void runPassCommand(Command command) override { ran.append(command); }
        } passes;

        TempHome home;
        ScriptedPrompter prompter;
        Made made;
        CommandWindows windows;
        windows.add(CommandId::PersonelTanimlari, InstanceRule::Single,
                    [&passes](TFrmAna &main, const CommandNode &) {
                        auto *w = new QWidget;
                        // Binds passes to this widget, so the main window asks passes only while
                        // this widget is the active child.
                        main.bindPassCommands(w, &passes);
                        return w;
                    });
        windows.add(CommandId::Report, InstanceRule::Multiple, childFactory(made, QStringLiteral("Rapor")));
        TFrmAna window(home.settings(), prompter, home.clock(), std::move(windows));
        window.show();
        window.runCommand({CommandId::PersonelTanimlari});
        window.updateCommandStates();
        // The second pass action is overtime approval, bound to F5.
        QAction *approve = window.passActions().at(1);
        QCOMPARE(approve->shortcut(), QKeySequence(Qt::Key_F5));
        QVERIFY(approve->isEnabled());
        approve->trigger();
        QCOMPARE(passes.ran, QList<PassCommands::Command>{PassCommands::Command::ApproveOvertime});

        passes.enabled = false; // e.g. another tab shown
        window.updateCommandStates();
        QVERIFY(!approve->isEnabled());
        passes.enabled = true;
        // passes says enabled, but the report is now active, so the action must still be disabled.
        window.runCommand({CommandId::Report, 3}); // another child comes to the front
        window.updateCommandStates();
        QVERIFY(!approve->isEnabled());
        // The record tool bar depends on the personnel window being open, not on it being active.
        QVERIFY(window.toolBar(QStringLiteral("KayitPersonel"))->isVisible());
    }

    // A Multiple command calls its factory on every run, whether from an action or from the tree.
    void reportCommandOpensANewWindowEachTime()
    {
        TempHome home;
        ScriptedPrompter prompter;
        Made made;
        CommandWindows windows;
        windows.add(CommandId::Report, InstanceRule::Multiple, childFactory(made, QStringLiteral("Rapor")));
        TFrmAna window(home.settings(), prompter, home.clock(), std::move(windows));
        window.show();
        QVERIFY(window.commandAction({CommandId::Report, 14})->isEnabled());
        window.commandAction({CommandId::Report, 14})->trigger();
        window.commandAction({CommandId::Report, 14})->trigger();
        // Report 22 has no action, so it is reached through runCommand as the tree would.
        window.runCommand({CommandId::Report, 22}); // tree only
        QCOMPARE(window.mdiArea()->subWindowList().size(), 3);
        QCOMPARE(made.reportNumbers, (QList<int>{14, 14, 22}));
    }

    // Selecting a tree item starts a 500 ms single timer, and the command runs only when that
    // timer fires.
    void treeRunsACommandHalfASecondAfterSelection()
    {
        TempHome home;
        ScriptedPrompter prompter;
        Made made;
        CommandWindows windows;
        windows.add(CommandId::GenelTanimlar, InstanceRule::Single, childFactory(made, QStringLiteral("Tanımlar")));
        TFrmAna window(home.settings(), prompter, home.clock(), std::move(windows));
        window.show();
        NavigationTree *tree = window.navigationTree();
        QCOMPARE(tree->selectionTimer().interval(), 500);
        tree->setCurrentItem(tree->itemFor({CommandId::GenelTanimlar}));
        // Right after selection the factory has not run yet; QTRY then waits for the timer.
        QCOMPARE(made.count, 0);
        QVERIFY(tree->selectionTimer().isActive());
        QTRY_COMPARE(made.count, 1);
    }

    // Before a Modal global operation, the window asks to close every child. No cancels the
    // operation and leaves the children open; Yes closes them and then runs it.
    void answeringNoToTheClosingQuestionLeavesEveryChildOpen()
    {
        TempHome home;
        ScriptedPrompter prompter;
        Made children;
        Made carryOver;
        CommandWindows windows;
        windows.add(CommandId::Report, InstanceRule::Multiple, childFactory(children, QStringLiteral("Rapor")));
        windows.add(CommandId::Devir, InstanceRule::Modal, modalFactory(carryOver));
        TFrmAna window(home.settings(), prompter, home.clock(), std::move(windows));
        window.show();

        // No child window: nothing is asked before the wizard.
        window.runCommand({CommandId::Devir});
        QCOMPARE(carryOver.count, 1);
        // With no child open, no question is asked.
        QVERIFY(prompter.records().isEmpty());

        window.runCommand({CommandId::Report, 1});
        window.runCommand({CommandId::Report, 4});
        prompter.queueAnswer(Prompter::No);
        window.runCommand({CommandId::Devir});
        // Exactly one question is asked, with caption "Uyarı" and the carry-over text from
        // closingQuestion.
        QCOMPARE(prompter.records().size(), 1);
        QCOMPARE(prompter.records().at(0).caption, QStringLiteral("Uyarı"));
        QCOMPARE(prompter.records().at(0).text, closingQuestion(GlobalOperation::CarryOver));
        QCOMPARE(window.mdiArea()->subWindowList().size(), 2);
        // The count stays at 1: answering No did not start the wizard.
        QCOMPARE(carryOver.count, 1);

        prompter.queueAnswer(Prompter::Yes);
        window.runCommand({CommandId::Devir});
        // The children close asynchronously, so QTRY waits for the list to empty. The wizard ran
        // once more.
        QTRY_COMPARE(window.mdiArea()->subWindowList().size(), 0);
        QCOMPARE(carryOver.count, 2);
    }

    // Search is enabled only while a callback is bound. The backup menu is disabled while an
    // ApplicationBusy scope is alive.
    void searchAndBackupFollowTheirBindings()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrmAna window(home.settings(), prompter, home.clock());
        window.show();
        window.updateCommandStates();
        QVERIFY(!window.searchAction()->isEnabled());

        int searched = 0;
        auto *owner = new QWidget;
        // The callback is tied to owner, and unbind must come before the owner is deleted.
        window.bindSearch(owner, [&searched] { ++searched; });
        window.updateCommandStates();
        QVERIFY(window.searchAction()->isEnabled());
        window.searchAction()->trigger();
        QCOMPARE(searched, 1);
        window.unbind(owner);
        delete owner;
        window.updateCommandStates();
        QVERIFY(!window.searchAction()->isEnabled());

        {
            // The scope marks the application busy until the block ends.
            ApplicationBusy::Scope busy;
            window.updateCommandStates();
            QVERIFY(!window.backupMenu()->isEnabled());
        }
        window.updateCommandStates();
        // Once the scope ends, the next refresh enables the menu again.
        QVERIFY(window.backupMenu()->isEnabled());
    }

    // Changing the data folder asks first. On Yes it closes the children, moves the settings and
    // the open database to the new folder, and reports success.
    void dataFolderChangeRepointsTheTables()
    {
        TempHome home;
        ScriptedPrompter prompter;
        Made made;
        CommandWindows windows;
        windows.add(CommandId::Report, InstanceRule::Multiple, childFactory(made, QStringLiteral("Rapor")));
        TFrmAna window(home.settings(), prompter, home.clock(), std::move(windows));
        window.show();
        const QString before = home.settings().veriTabani;

        // The same folders, with or without the separator: nothing is asked.
        QString same = before;
        // veriTabani ends in a separator, so chopping one character gives the same folder written
        // without it. The two compare equal, and nothing is asked.
        same.chop(1);
        window.changeDataFolders(DataFolderChange(same, home.settings().netFileDir));
        QVERIFY(prompter.records().isEmpty());

        QTemporaryDir shared;
        window.runCommand({CommandId::Report, 1});
        prompter.queueAnswer(Prompter::No);
        window.changeDataFolders(DataFolderChange(shared.path(), home.settings().netFileDir));
        // One question is asked, with the text DataFolderChange::question gives for true.
        QCOMPARE(prompter.texts(), QStringList{DataFolderChange::question(true)});
        // Answering No leaves the setting and the open report unchanged.
        QCOMPARE(home.settings().veriTabani, before);
        QCOMPARE(window.mdiArea()->subWindowList().size(), 1);

        prompter.clear();
        prompter.queueAnswer(Prompter::Yes);
        window.changeDataFolders(DataFolderChange(shared.path(), home.settings().netFileDir));
        // The stored folder gains a trailing '/'.
        QCOMPARE(home.settings().veriTabani, shared.path() + QLatin1Char('/'));
        QTRY_COMPARE(window.mdiArea()->subWindowList().size(), 0);
        // The database now uses the data file in the new folder, and the Personel table exists
        // there.
        QCOMPARE(window.database().dataFile(), shared.path() + QStringLiteral("/VelmoraVESK.db"));
        QVERIFY(window.database().tableExists(Location::Data, QStringLiteral("Personel")));
        QCOMPARE(prompter.records().last().text, QStringLiteral("Veritabanı değişikliği başarıyla tamamlandı."));
        QCOMPARE(prompter.records().last().caption, QStringLiteral("Veritabanı Değişikliği"));
    }

    // While the window runs, the watch polls the device table. When a device turns ONLINE, it
    // opens the monitor without taking the focus and stops watching.
    void aDeviceSwitchedOnlineWhileRunningOpensTheMonitor()
    {
        TempHome home;
        ScriptedPrompter prompter;
        Made made;
        CommandWindows windows;
        windows.add(CommandId::Monitor, InstanceRule::Single, childFactory(made, QStringLiteral("Monitör")));
        windows.add(CommandId::Report, InstanceRule::Multiple, childFactory(made, QStringLiteral("Rapor")));
        TFrmAna window(home.settings(), prompter, home.clock(), std::move(windows));
        // A 20 ms poll lets QTRY see the new device quickly.
        window.onlineWatch()->setInterval(20);
        window.show();
        // No on-line device at the start: no monitor, the watch waits for one.
        QVERIFY(window.onlineWatch()->isWatching());
        QCOMPARE(made.count, 0);
        window.runCommand({CommandId::Report, 1});
        QMdiSubWindow *report = window.mdiArea()->activeSubWindow();
        QVERIFY(report);

        // Adds a device whose YONETIM is 'ONLINE' to kok.cihaz, which the next poll is to find.
        home.db().exec(QStringLiteral("INSERT INTO kok.\"cihaz\" (\"NO\", \"ISIM\", \"HABERLESME\", \"IP\", \"PORT\", "
                                      "\"SECILI\", \"TUR\", \"MODEL\", \"YONETIM\") VALUES (4, 'Yemekhane', "
                                      "'Ethernet', '127.0.0.1', 4370, 'EVET', 'Yemekhane', 'Standart', 'ONLINE')"));
        QTRY_VERIFY(window.openWindowOf({CommandId::Monitor}));
        // Two calls: the report and then the monitor.
        QCOMPARE(made.count, 2);
        // The monitor follows the device list from now on; the clerk's window keeps the focus.
        QVERIFY(!window.onlineWatch()->isWatching());
        QCOMPARE(window.mdiArea()->activeSubWindow(), report);
        QVERIFY(prompter.records().isEmpty());
    }

    // Browsing for the data file keeps only the folder part of the chosen name, with a trailing
    // '/'.
    void optionsDialogTakesTheFolderOfTheChosenName()
    {
        ScriptedPrompter prompter;
        TFrSec dialog(prompter);
        dialog.setFolders(QStringLiteral("/srv/a/"), QStringLiteral("/srv/n/"));
        // The next file dialog answers with this path.
        prompter.queueFileName(QStringLiteral("/srv/yeni/VeriTabanı"));
        const QList<QToolButton *> browse = dialog.findChildren<QToolButton *>();
        // The dialog has three browse buttons, and the first one is for the data folder.
        QCOMPARE(browse.size(), 3);
        browse.first()->click();
        QCOMPARE(dialog.dataFolder(), QStringLiteral("/srv/yeni/"));
        // The prompter recorded the offered start name: the current data folder joined with the
        // file name.
        QCOMPARE(prompter.records().last().text, QStringLiteral("/srv/a/VeriTabanı"));
        // The net folder is untouched.
        QCOMPARE(dialog.netFolder(), QStringLiteral("/srv/n/"));
    }

    // companyName trims the field, and applyReportOptions stores the name through ReportCompany
    // and the payroll file in the settings file.
    void optionsCarryTheCompanyNameAndThePayrollFile()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrmAna window(home.settings(), prompter, home.clock());
        TFrSec dialog(prompter);
        dialog.setReportSettings(QString(), home.settings().dosya);
        prompter.queueFileName(QStringLiteral("/srv/bordro/AYLIK.txt"));
        // The payroll browse button is found by its object name "BtnDosya".
        dialog.findChild<QToolButton *>(QStringLiteral("BtnDosya"))->click();
        QCOMPARE(dialog.payrollFile(), QStringLiteral("/srv/bordro/AYLIK.txt"));
        dialog.companyEdit()->setText(QStringLiteral("  Öztürk Çelik İşletmeleri  "));
        // Leading and trailing spaces are dropped.
        QCOMPARE(dialog.companyName(), QStringLiteral("Öztürk Çelik İşletmeleri"));

        window.applyReportOptions(QString(), dialog.companyName(), dialog.payrollFile());
        QCOMPARE(ReportCompany::name(home.settings().folder), QStringLiteral("Öztürk Çelik İşletmeleri"));
        QCOMPARE(home.settings().dosya, QStringLiteral("/srv/bordro/AYLIK.txt"));
        // Clearing a copy and reloading it from disk shows the payroll file was written out, not
        // only kept in memory.
        ProgramSettings reread = home.settings();
        reread.dosya.clear();
        LoadSettings(reread, home.clock());
        QCOMPARE(reread.dosya, QStringLiteral("/srv/bordro/AYLIK.txt"));
        // An emptied file field keeps the file in use.
        window.applyReportOptions(dialog.companyName(), dialog.companyName(), QString());
        QCOMPARE(home.settings().dosya, QStringLiteral("/srv/bordro/AYLIK.txt"));
        // The only record is the file choice, so applying the options raised no message.
        QCOMPARE(prompter.records().size(), 1);
    }

    // The server test reports an empty address without connecting, runs a real check off the GUI
    // thread, and stores an address only when it has no password.
    void optionsTryTheServerAndKeepItsAddressForTheNextStart()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrmAna window(home.settings(), prompter, home.clock());
        TFrSec dialog(prompter);
        dialog.setServerAddress(QString());
        dialog.testButton()->click();
        // An empty address means the tables are local files, and the dialog says so.
        QCOMPARE(dialog.testResult()->text(), QStringLiteral("Sunucu adresi boş: tablolar bu bilgisayardaki dosyalarda."));

        // A port nothing listens on: the check runs off the window's thread
        // and says what failed.
        quint16 port = 0;
        {
            // Listening on port 0 takes a free port. Leaving the block closes the server, so the
            // port is very likely unused when the check runs.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            port = closed.serverPort();
        }
        // The table names are copied into the lambda, because the check runs on another thread.
        dialog.setServerCheck([names = home.settings().tableNames](const QString &address) {
            return ServerConnectionCheck::run(address, names).message;
        });
        dialog.serverEdit()->setText(QStringLiteral("postgresql://vesk@127.0.0.1:%1/vesk").arg(port));
        dialog.testButton()->click();
        // The button is disabled while the check runs. Its coming back, within up to 30 seconds,
        // marks the end of the check.
        QVERIFY(!dialog.testButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.testButton()->isEnabled(), 30000);
        const QString said = dialog.testResult()->text();
        // The result must be a real outcome: not empty, not the in-progress text and not a
        // success.
        QVERIFY2(!said.isEmpty() && said != QStringLiteral("Bağlantı deneniyor...")
                     && !said.startsWith(QStringLiteral("Bağlantı başarılı")),
                 qPrintable(said));
        // When VESK_SHOT_DIR is set, the dialog is also saved as an image.
        if (qEnvironmentVariableIsSet("VESK_SHOT_DIR")) {
            dialog.show();
            dialog.grab().save(qEnvironmentVariable("VESK_SHOT_DIR") + QStringLiteral("/secenekler-sunucu.png"));
        }

        // Reads Adres under Sunucu straight from the main settings file on disk.
        const auto stored = [&] {
            return IniFile::load(home.settings().folder.mainSettingsFile()).value(QStringLiteral("Sunucu"), QStringLiteral("Adres"));
        };
        // A password never goes into the settings file.
        window.applyServerAddress(QString(), QStringLiteral("postgresql://vesk:gizli@db/vesk"));
        QCOMPARE(prompter.records().last().icon, Prompter::Icon::Error);
        QVERIFY(stored().isEmpty());
        // An address without a password is stored as given, and the message says it takes effect
        // after a restart.
        window.applyServerAddress(QString(), QStringLiteral("postgresql://vesk@db:5432/vesk"));
        QCOMPARE(stored(), QStringLiteral("postgresql://vesk@db:5432/vesk"));
        QCOMPARE(prompter.records().last().text,
                 QStringLiteral("Sunucu adresi kaydedildi; program yeniden başlatıldığında geçerli olur."));
    }

    // A missing help file gives one message naming the expected path.
    void missingHelpFileIsSaidClearly()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrmAna window(home.settings(), prompter, home.clock());
        window.runCommand({CommandId::YardimIndex});
        QCOMPARE(prompter.records().size(), 1);
        QVERIFY(prompter.records().at(0).text.startsWith(QStringLiteral("Yardım dosyası bulunamadı: ")));
        QVERIFY(prompter.records().at(0).text.contains(QStringLiteral("Help/VelmoraVesk.chm")));
    }

    // Ctrl+Shift+Y alone shows nothing. Only after Ctrl+Alt+T and Ctrl+Shift+W does it show the
    // product text box.
    void hiddenKeysShowTheProductText()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrmAna window(home.settings(), prompter, home.clock());
        window.show();
        // Key clicks reach the window only once it is active, so the test waits for that first.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(prompter.records().isEmpty());
        QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(prompter.records().size(), 1);
        QCOMPARE(prompter.records().at(0).caption, QStringLiteral("Ürün Açıklaması"));
    }
};

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TFrmAnaTest)
#include "TFrmAnaTest.moc"
