#include "app/ui/TFrmAna.h"

#include "reports/ReportCompany.h"

#include "app/ClockText.h"
#include "app/DataFolderChange.h"
#include "app/OnlineDevices.h"
#include "app/OnlineDevicesWatch.h"
#include "period/ui/PeriodBox.h"
#include "settings/ProgramSettings.h"
#include "app/ui/CommandIcons.h"
#include "app/ui/CommandMenus.h"
#include "app/ui/MainToolBars.h"
#include "app/ui/MdiTiling.h"
#include "app/ui/NavigationTree.h"
#include "common/ui/RecordNavigator.h"
#include "app/ui/TFrSec.h"
#include "app/ui/TFrSplash.h"
#include "backup/RestoreJob.h"
#include "common/ui/JobProgressDialog.h"
#include "common/Progress.h"
#include "backup/ui/BackupController.h"
#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "reports/ui/ReportToolBar.h"
#include "reports/ui/ReportWindows.h"
#include "store/ApplicationBusy.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"
#include "store/ServerAddress.h"
#include "store/ServerConnectionCheck.h"
#include "settings/IniFile.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMenuBar>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

namespace {

const QString kProductText = QStringLiteral(
    "VESK Personel Devam Kontrol\n"
    "Personel giriş-çıkış, puantaj ve yemekhane kontrol programı.\n\n"
    "Geliştiren: Velmora yazılım ekibi.\n"
    "Her hakkı saklıdır.");

void enableAction(QAction *action, bool enabled)
{
    if (action && action->isEnabled() != enabled)
        action->setEnabled(enabled);
}

} // namespace

TFrmAna::TFrmAna(ProgramSettings &settings, Prompter &prompter, const Clock &clock, CommandWindows windows,
                 QWidget *parent)
    : QMainWindow(parent)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_windows(std::move(windows))
{
    setWindowTitle(TurkishLocale::applicationTitle());
    setObjectName(QStringLiteral("TFrmAna"));

    m_mdi = new QMdiArea(this);
    m_mdi->setBackground(QColor(214, 222, 235));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tree = new NavigationTree(this);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tree);
    splitter->addWidget(m_mdi);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 1000});
    setCentralWidget(splitter);
    statusBar();

    m_backup = new BackupController(this, m_settings, m_prompter, m_clock, *this, this);
    m_onlineWatch = new OnlineDevicesWatch([this] { return m_db.get(); }, this);
    connect(m_onlineWatch, &OnlineDevicesWatch::deviceOnline, this, &TFrmAna::openMonitorForNewDevice);

    m_menus.build(menuBar(), m_mdi, [this](const CommandNode &node) { return isCommandAvailable(node); },
                  [this](CommandKey key) { runCommand(key); });
    buildToolBars();
    m_tree->build(CommandTable::tree(), [this](const CommandNode &node) { return isCommandAvailable(node); });
    connect(m_tree, &NavigationTree::commandChosen, this, &TFrmAna::runCommand);
    installHiddenKeys();

    connect(&m_clockTimer, &QTimer::timeout, this, &TFrmAna::tickClock);
    m_clockTimer.start(1000);
    tickClock();

    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TFrmAna::updateCommandStates);
    updateCommandStates();
}

TFrmAna::~TFrmAna()
{
    // Child windows go while the bindings they release still exist, and
    // before the area they live in starts to go: also the ones that were
    // closed and wait for their deletion (they are no longer in the list).
    const QList<QMdiSubWindow *> children = m_mdi->findChildren<QMdiSubWindow *>();
    QList<QPointer<QMdiSubWindow>> pending(children.cbegin(), children.cend());
    for (const QPointer<QMdiSubWindow> &child : pending)
        delete child.data();
}

Database &TFrmAna::database() const
{
    if (!m_db)
        throw VeskError(QStringLiteral("Tablolar açılamadı. Veri klasörünü Seçenekler penceresinden denetleyin."));
    return *m_db;
}

// --- building ---------------------------------------------------------------

QAction *TFrmAna::commandAction(CommandKey key) const
{
    return m_menus.action(key);
}

QToolBar *TFrmAna::toolBar(const QString &objectName) const
{
    return findChild<QToolBar *>(objectName);
}

void TFrmAna::buildToolBars()
{
    m_bars = MainToolBars::build(this);
    connect(m_bars.search, &QAction::triggered, this, &TFrmAna::search);
    connect(m_bars.monitor, &QAction::triggered, this, [this] { runCommand({CommandId::Monitor}); });
    m_navigator = new RecordNavigator(m_bars.records, m_prompter, this);
    m_reportTools = new ReportToolBar(m_mdi, m_bars.report, m_bars.reportSave, m_bars.reportOpen, m_bars.print,
                                      m_prompter, this);
    m_periodSwitch = new PeriodBox(m_bars.periods, m_settings, m_prompter, m_clock, *this, this);
    for (qsizetype i = 0; i < m_bars.passActions.size(); ++i) {
        connect(m_bars.passActions.at(i), &QAction::triggered, this, [this, command = PassCommands::Command(i)] {
            if (passCommandsAvailable())
                m_passCommands->runPassCommand(command);
        });
    }

    auto *f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    f9->setObjectName(QStringLiteral("F9"));
    f9->setContext(Qt::ApplicationShortcut);
    connect(f9, &QShortcut::activated, this, &TFrmAna::runF9);

    auto *post = new QShortcut(QKeySequence(Qt::Key_F7), this);
    post->setContext(Qt::ApplicationShortcut);
    connect(post, &QShortcut::activated, this, [this] { m_navigator->postFocused(QApplication::focusWidget()); });
}

void TFrmAna::installHiddenKeys()
{
    auto add = [this](const QKeySequence &keys, auto handler) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W), [this] { m_hiddenKeyW = true; });
    add(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T), [this] { m_hiddenKeyT = true; });
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y), [this] {
        if (m_hiddenKeyW && m_hiddenKeyT)
            m_prompter.information(QStringLiteral("Ürün Açıklaması"), kProductText);
    });
}

// --- start-up and shut-down ---------------------------------------------------

void TFrmAna::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShowDone) {
        m_firstShowDone = true;
        firstShow();
    }
}

void TFrmAna::firstShow()
{
    setWindowTitle(TurkishLocale::applicationTitle());
    m_searchHandler = nullptr;
    m_searchOwner = nullptr;
    m_slots.erase(slotKey({CommandId::PersonelTanimlari}));
    m_slots.erase(slotKey({CommandId::GenelTanimlar}));

    LoadSettings(m_settings, m_clock);
    m_settings.sessionDate = m_clock.today().date();
    ApplyPeriod(m_settings, QDate());
    prepareTables();
    fillPeriodList();
    if (!QDir().mkpath(m_settings.folder.excelDir()))
        m_prompter.warning(TurkishLocale::applicationTitle(),
                           QStringLiteral("Excel klasörü oluşturulamadı: %1").arg(m_settings.folder.excelDir()));
    m_tree->selectFirst();
    m_backup->startSchedule();
    openMonitorIfOnline();
}

void TFrmAna::prepareTables()
{
    m_db.reset();
    // Creating or upgrading the tables can take a while: a worker does it
    // behind a progress window; the connection is opened here afterwards.
    QString error = JobProgressDialog(TurkishLocale::applicationTitle(), m_prompter, this)
                        .run(QStringLiteral("Tablolar hazırlanıyor..."),
                             [settings = m_settings](Prompter &asking, Progress &) { PrepareDatabase(settings, asking); });
    try {
        if (error.isEmpty())
            m_db = std::make_unique<Database>(m_settings.dataFile(), m_settings.rootFile());
    } catch (const VeskError &e) {
        error = e.message();
    }
    if (!error.isEmpty())
        m_prompter.error(TurkishLocale::applicationTitle(), error);
}

void TFrmAna::fillPeriodList()
{
    m_periodSwitch->fill(m_db.get());
}

void TFrmAna::openMonitorIfOnline()
{
    m_onlineWatch->stop();
    if (!m_windows.has(CommandId::Monitor) || !m_db)
        return;
    try {
        if (OnlineDevices::anySelected(*m_db)) {
            runCommand({CommandId::Monitor});
            m_showMonitorOnActivation = true;
        } else {
            m_onlineWatch->start();
        }
    } catch (const VeskError &e) {
        m_prompter.error(TurkishLocale::applicationTitle(), e.message());
    }
}

void TFrmAna::openMonitorForNewDevice()
{
    if (openWindowOf({CommandId::Monitor}))
        return;
    // The monitor joins the work at the bottom; the clerk's window keeps the focus.
    QPointer<QMdiSubWindow> active = m_mdi->activeSubWindow();
    runCommand({CommandId::Monitor});
    if (active)
        m_mdi->setActiveSubWindow(active);
}

void TFrmAna::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_showMonitorOnActivation) {
        m_showMonitorOnActivation = false;
        if (QMdiSubWindow *monitor = openWindowOf({CommandId::Monitor}))
            m_mdi->setActiveSubWindow(monitor);
    }
}

void TFrmAna::closeEvent(QCloseEvent *event)
{
    try {
        SaveSettings(m_settings);
    } catch (const VeskError &e) {
        m_prompter.error(TurkishLocale::applicationTitle(), e.message());
    }
    if (!closeAllChildWindows()) {
        event->ignore();
        return;
    }
    if (m_splash)
        m_splash->close();
    m_tree->clear();
    event->accept();
}

void TFrmAna::adoptSplash(TFrSplash *splash)
{
    m_splash = splash;
}

void TFrmAna::bringToFront()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

// --- commands ---------------------------------------------------------------

bool TFrmAna::isCommandAvailable(const CommandNode &node) const
{
    switch (node.id) {
    case CommandId::Secenekler:
    case CommandId::YedekSecenekler:
    case CommandId::SimdiYedekAl:
    case CommandId::GeriYukle:
    case CommandId::Basamakla:
    case CommandId::YatayDose:
    case CommandId::DikeyDose:
    case CommandId::Hakkinda:
    case CommandId::YardimIndex:
        return true;
    case CommandId::None:
        return false;
    default:
        return m_windows.has(node.id);
    }
}

void TFrmAna::runCommand(CommandKey key)
{
    const CommandNode *node = CommandTable::find(key);
    if (!node || !isCommandAvailable(*node))
        return;
    try {
        if (const CommandWindows::Entry *entry = m_windows.find(node->id)) {
            if (node->closesChildWindows && !closeChildWindowsFor(*node->closesChildWindows))
                return;
            openWindow(*node, *entry);
        } else {
            runBuiltIn(*node);
        }
    } catch (const std::exception &e) {
        const auto *vesk = dynamic_cast<const VeskError *>(&e);
        m_prompter.error(TurkishLocale::applicationTitle(), vesk ? vesk->message() : QString::fromUtf8(e.what()));
    }
}

void TFrmAna::runBuiltIn(const CommandNode &node)
{
    switch (node.id) {
    case CommandId::Secenekler:
        showOptions();
        break;
    case CommandId::YedekSecenekler:
        m_backup->showSettings();
        break;
    case CommandId::SimdiYedekAl:
        m_backup->backUpNow();
        break;
    case CommandId::GeriYukle:
        restoreBackup();
        break;
    case CommandId::Basamakla:
        m_mdi->cascadeSubWindows();
        break;
    case CommandId::YatayDose:
        MdiTiling::tileHorizontally(m_mdi);
        break;
    case CommandId::DikeyDose:
        MdiTiling::tileVertically(m_mdi);
        break;
    case CommandId::Hakkinda:
        showAbout();
        break;
    case CommandId::YardimIndex:
        openHelp();
        break;
    default:
        break;
    }
}

void TFrmAna::openWindow(const CommandNode &node, const CommandWindows::Entry &entry)
{
    const CommandKey key{node.id, node.reportNumber};
    if (entry.rule == InstanceRule::Single) {
        if (QMdiSubWindow *open = openWindowOf(key)) {
            if (open->isHidden())
                open->show();
            if (open->isMinimized())
                open->showNormal();
            m_mdi->setActiveSubWindow(open);
            return;
        }
    }
    QWidget *widget = entry.create(*this, node);
    if (!widget)
        return;
    if (entry.rule == InstanceRule::Modal) {
        widget->setWindowIcon(CommandIcons::icon(node.picture));
        std::unique_ptr<QWidget> owned(widget);
        if (auto *dialog = qobject_cast<QDialog *>(widget))
            dialog->exec();
        return;
    }
    QMdiSubWindow *sub = addChildWindow(widget, node.picture);
    if (entry.rule == InstanceRule::Single)
        m_slots[slotKey(key)] = sub;
}

QMdiSubWindow *TFrmAna::addChildWindow(QWidget *widget, int picture)
{
    widget->setWindowIcon(CommandIcons::icon(picture));
    widget->setProperty("picture", picture);
    // The frame would otherwise take the contents' minimum size hint.
    const QSize wanted = widget->testAttribute(Qt::WA_Resized) ? widget->size() : widget->sizeHint();
    QMdiSubWindow *sub = m_mdi->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(widget->windowIcon());
    sub->setProperty("picture", picture);
    connect(widget, &QObject::destroyed, this, [this, widget] { unbind(widget); });
    // Sized before it is shown, so a window that places its own frame when
    // shown keeps that place.
    if (wanted.isValid()) {
        const QSize frame = sub->sizeHint() - widget->sizeHint();
        sub->resize((wanted + frame).boundedTo(m_mdi->viewport()->size()).expandedTo(sub->minimumSizeHint()));
    }
    sub->show();
    m_mdi->setActiveSubWindow(sub);
    return sub;
}

void TFrmAna::printPersonList(const PersonQuery &persons)
{
    try {
        QWidget *widget =
            ReportWindows::personList(database(), m_settings, m_prompter, m_clock, *m_reportTools, persons);
        // The list has no command of its own; it looks like every report.
        const CommandNode *anyReport = CommandTable::find({CommandId::Report, 1});
        addChildWindow(widget, anyReport ? anyReport->picture : 0);
    } catch (const VeskError &e) {
        m_prompter.error(TurkishLocale::applicationTitle(), e.message());
    }
}

QMdiSubWindow *TFrmAna::openWindowOf(CommandKey key) const
{
    const auto it = m_slots.find(slotKey(key));
    return it == m_slots.end() ? nullptr : it->second.data();
}

void TFrmAna::showOptions()
{
    if (!m_options)
        m_options = new TFrSec(m_prompter, this);
    m_options->setFolders(m_settings.veriTabani, m_settings.netFileDir);
    QString company;
    try {
        company = ReportCompany::name(m_settings.folder);
    } catch (const VeskError &e) {
        m_prompter.error(QStringLiteral("Seçenekler"), e.message());
    }
    m_options->setReportSettings(company, m_settings.dosya);
    QString server;
    try {
        server = IniFile::load(m_settings.folder.mainSettingsFile())
                     .value(ServerAddress::settingsSection(), ServerAddress::settingsKey());
    } catch (const VeskError &e) {
        m_prompter.error(QStringLiteral("Seçenekler"), e.message());
    }
    m_options->setServerAddress(server);
    m_options->setServerCheck([names = m_settings.tableNames](const QString &address) {
        return ServerConnectionCheck::run(address, names).message;
    });
    if (m_options->exec() != QDialog::Accepted)
        return;
    applyReportOptions(company, m_options->companyName(), m_options->payrollFile());
    applyServerAddress(server, m_options->serverAddress());
    changeDataFolders(DataFolderChange(m_options->dataFolder(), m_options->netFolder()));
}

void TFrmAna::applyReportOptions(const QString &oldCompany, const QString &company, const QString &payrollFile)
{
    try {
        if (company != oldCompany)
            ReportCompany::setName(m_settings.folder, company);
        if (!payrollFile.isEmpty() && payrollFile != m_settings.dosya) {
            m_settings.dosya = payrollFile;
            SaveSettings(m_settings);
        }
    } catch (const VeskError &e) {
        m_prompter.error(QStringLiteral("Seçenekler"), e.message());
    }
}

// The tables stay where they are until the program starts again: switching
// stores under open windows would leave them on the old connection.
void TFrmAna::applyServerAddress(const QString &oldAddress, const QString &address)
{
    if (address == oldAddress)
        return;
    const QString caption = QStringLiteral("Seçenekler");
    try {
        ServerAddress::parse(address);
        IniFile ini = IniFile::load(m_settings.folder.mainSettingsFile());
        ini.setValue(ServerAddress::settingsSection(), ServerAddress::settingsKey(), address);
        ini.save(m_settings.folder.mainSettingsFile());
    } catch (const VeskError &e) {
        m_prompter.error(caption, e.message());
        return;
    }
    m_prompter.information(caption, QStringLiteral("Sunucu adresi kaydedildi; program yeniden başlatıldığında geçerli olur."));
}

void TFrmAna::changeDataFolders(const DataFolderChange &change)
{
    if (!change.changes(m_settings))
        return;
    const QString caption = QStringLiteral("Veritabanı Değişikliği");
    if (m_prompter.question(caption, DataFolderChange::question(hasOpenChildWindows()), Prompter::Yes | Prompter::No,
                            Prompter::No, Prompter::Icon::Warning)
        != Prompter::Yes)
        return;
    SaveSettings(m_settings);
    if (!closeAllChildWindows())
        return;
    // The monitor's control works on the folder it started with: it starts
    // again on the new one.
    delete openWindowOf({CommandId::Monitor});
    m_settings.veriTabani = change.dataFolder();
    m_settings.netFileDir = change.netFolder();
    m_settings.tableNames = PeriodTableNames::current(m_settings.sessionDate);
    prepareTables();
    fillPeriodList();
    openMonitorIfOnline();
    if (m_db)
        m_prompter.information(caption, QStringLiteral("Veritabanı değişikliği başarıyla tamamlandı."));
}

void TFrmAna::restoreBackup()
{
    const QString zip = m_prompter.openFileName(RestoreJob::caption(), m_settings.medyaPath,
                                                QStringLiteral("Yedek dosyaları (*.zip)"));
    if (zip.isEmpty())
        return;
    SaveSettings(m_settings);
    // The restore needs the tables closed: every window, the monitor and the
    // main window's own connection; they open again afterwards.
    if (!closeAllChildWindows())
        return;
    delete openWindowOf({CommandId::Monitor});
    m_db.reset();
    RestoreOutcome outcome;
    const QString error = JobProgressDialog(RestoreJob::caption(), m_prompter, this)
                              .run(QStringLiteral("Yedek denetleniyor..."), [&](Prompter &asking, Progress &progress) {
                                  outcome = RestoreJob(m_settings, zip, m_clock.now()).run(asking, progress);
                              });
    if (!error.isEmpty())
        m_prompter.error(RestoreJob::caption(), QStringLiteral("Geri yükleme yapılmadı: %1").arg(error));
    else if (outcome.restored)
        m_prompter.information(RestoreJob::caption(),
                               QStringLiteral("Geri yükleme tamamlandı. Önceki verilerin yedeği: %1").arg(outcome.safetyZip));
    prepareTables();
    fillPeriodList();
    openMonitorIfOnline();
}

void TFrmAna::showAbout()
{
    if (!m_splash) {
        m_splash = new TFrSplash(TFrSplash::Mode::About);
        m_splash->centre();
    }
    m_splash->show();
    m_splash->raise();
    m_splash->activateWindow();
}

void TFrmAna::openHelp()
{
    const QString file = m_settings.folder.helpFile();
    if (!QFileInfo(file).isFile()) {
        m_prompter.warning(TurkishLocale::applicationTitle(),
                           QStringLiteral("Yardım dosyası bulunamadı: %1\nYardım dosyasını program klasörünün "
                                          "\"Help\" klasörüne kopyalayın.")
                               .arg(QDir::toNativeSeparators(file)));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        m_prompter.warning(TurkishLocale::applicationTitle(),
                           QStringLiteral("Yardım dosyası açılamadı: %1\nBu dosya türünü açan bir program kurulu olmalı.")
                               .arg(QDir::toNativeSeparators(file)));
}

void TFrmAna::search()
{
    if (m_searchHandler)
        m_searchHandler();
}

void TFrmAna::tickClock()
{
    m_bars.clock->setText(clockText(m_clock.now()));
}

// --- child windows and bindings -------------------------------------------

bool TFrmAna::hasOpenChildWindows() const
{
    // A window that closing only hides (the pass monitor) is not open.
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QMdiSubWindow *w) { return !w->isHidden(); });
}

bool TFrmAna::closeAllChildWindows()
{
    QList<QMdiSubWindow *> windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (qsizetype i = windows.size() - 1; i >= 0; --i) {
        QPointer<QMdiSubWindow> w = windows.at(i);
        if (!w || w->isHidden())
            continue;
        // A window that hides itself instead of closing is out of the way too.
        if (!w->close() && w && !w->isHidden())
            return false;
    }
    return true;
}

bool TFrmAna::closeChildWindowsFor(GlobalOperation operation)
{
    if (!hasOpenChildWindows())
        return true;
    if (m_prompter.question(QStringLiteral("Uyarı"), closingQuestion(operation), Prompter::Yes | Prompter::No,
                            Prompter::Yes, Prompter::Icon::Warning)
        != Prompter::Yes)
        return false;
    return closeAllChildWindows();
}

void TFrmAna::bindRecordSource(QWidget *owner, RecordSource *source)
{
    m_navigator->bind(owner, source);
}

void TFrmAna::bindSearch(QWidget *owner, std::function<void()> handler)
{
    m_searchOwner = owner;
    m_searchHandler = std::move(handler);
}

void TFrmAna::bindPassCommands(QWidget *owner, PassCommands *commands)
{
    m_passOwner = owner;
    m_passCommands = commands;
}

bool TFrmAna::passCommandsAvailable() const
{
    const QMdiSubWindow *active = m_mdi->activeSubWindow();
    return m_passCommands && m_passOwner && active && active->widget() == m_passOwner
        && m_passCommands->passCommandsEnabled();
}

void TFrmAna::unbind(QWidget *owner)
{
    m_navigator->unbind(owner);
    if (m_passOwner == owner || !m_passOwner) {
        m_passOwner = nullptr;
        m_passCommands = nullptr;
    }
    if (m_searchOwner == owner || !m_searchOwner) {
        m_searchOwner = nullptr;
        m_searchHandler = nullptr;
    }
}

// --- enabling rules ---------------------------------------------------------

void TFrmAna::runF9()
{
    updateCommandStates();
    QAction *overlap = m_bars.passActions.value(int(m_bars.passActions.size()) - 1);
    if (overlap && overlap->isEnabled()) {
        overlap->trigger();
        return;
    }
    // A key pressed for the personnel window never starts an import.
    const QMdiSubWindow *active = m_mdi->activeSubWindow();
    if (m_passOwner && active && active->widget() == m_passOwner)
        return;
    runCommand({CommandId::DosyadanAktar});
}

void TFrmAna::updateCommandStates()
{
    if (QMenu *backup = m_menus.backupMenu(); backup && backup->isEnabled() == ApplicationBusy::isSet())
        backup->setEnabled(!ApplicationBusy::isSet());
    m_navigator->updateState();
    enableAction(m_bars.search, bool(m_searchHandler));

    // The report tool bar belongs to the active report preview.
    enableAction(m_bars.print, m_reportTools->barVisible());
    enableAction(m_bars.reportSave, m_reportTools->canSave());
    enableAction(m_bars.monitor, m_windows.has(CommandId::Monitor));

    // The pass commands belong to the personnel window.
    const bool personnelOpen = openWindowOf({CommandId::PersonelTanimlari}) != nullptr;
    if (m_bars.pass->isHidden() == personnelOpen)
        m_bars.pass->setVisible(personnelOpen);
    const bool passEnabled = personnelOpen && passCommandsAvailable();
    for (QAction *action : std::as_const(m_bars.passActions))
        enableAction(action, passEnabled);
}
