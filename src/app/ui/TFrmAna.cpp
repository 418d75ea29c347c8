#include "app/ui/TFrmAna.h"

#include "reports/ReportCompany.h"

#include "app/ClockText.h"
#include "app/DataFolderChange.h"
#include "app/OnlineDevices.h"
#include "period/ui/PeriodBox.h"
#include "settings/ProgramSettings.h"
#include "app/ui/CommandIcons.h"
#include "app/ui/MdiTiling.h"
#include "app/ui/NavigationTree.h"
#include "common/ui/RecordNavigator.h"
#include "app/ui/TFrSec.h"
#include "app/ui/TFrSplash.h"
#include "common/ui/ToolIcons.h"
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

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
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

QAction *addToolAction(QToolBar *bar, ToolIcons::Glyph glyph, const QString &hint)
{
    QAction *action = bar->addAction(ToolIcons::icon(glyph), hint);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    return action;
}

QToolBar *makeToolBar(QMainWindow *window, const QString &caption, const QString &objectName)
{
    QToolBar *bar = window->addToolBar(caption);
    bar->setObjectName(objectName);
    bar->setMovable(true);
    bar->setIconSize(QSize(20, 20));
    return bar;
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

    buildMenu();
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

void TFrmAna::buildMenu()
{
    for (const CommandNode &top : CommandTable::menu()) {
        if (top.isGroup()) {
            QMenu *menu = menuBar()->addMenu(top.caption);
            addMenuNodes(menu, top.children);
            if (top.caption == QStringLiteral("Pencere"))
                buildWindowMenu(menu);
        }
    }
}

void TFrmAna::addMenuNodes(QMenu *menu, const QList<CommandNode> &nodes)
{
    for (const CommandNode &node : nodes) {
        if (node.isGroup()) {
            QMenu *sub = menu->addMenu(node.caption);
            if (node.caption == QStringLiteral("Yedekleme"))
                m_backupMenu = sub;
            addMenuNodes(sub, node.children);
            continue;
        }
        QAction *action = menu->addAction(CommandIcons::icon(node.picture), node.caption);
        action->setEnabled(isCommandAvailable(node));
        const CommandKey key{node.id, node.reportNumber};
        connect(action, &QAction::triggered, this, [this, key] { runCommand(key); });
        m_actions[slotKey(key)] = action;
    }
}

void TFrmAna::buildWindowMenu(QMenu *menu)
{
    m_windowMenu = menu;
    QAction *separator = menu->addSeparator();
    connect(menu, &QMenu::aboutToShow, this, [this, menu, separator] {
        const QList<QAction *> actions = menu->actions();
        for (qsizetype i = actions.indexOf(separator) + 1; i < actions.size(); ++i) {
            menu->removeAction(actions.at(i));
            actions.at(i)->deleteLater();
        }
        const QList<QMdiSubWindow *> windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
        separator->setVisible(!windows.isEmpty());
        for (qsizetype i = 0; i < windows.size(); ++i) {
            QMdiSubWindow *w = windows.at(i);
            QAction *entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(w->windowTitle()));
            entry->setCheckable(true);
            entry->setChecked(w == m_mdi->activeSubWindow());
            connect(entry, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(w)] {
                if (target)
                    m_mdi->setActiveSubWindow(target);
            });
        }
    });
}

QAction *TFrmAna::commandAction(CommandKey key) const
{
    const auto it = m_actions.find(slotKey(key));
    return it == m_actions.end() ? nullptr : it->second;
}

QToolBar *TFrmAna::toolBar(const QString &objectName) const
{
    return findChild<QToolBar *>(objectName);
}

void TFrmAna::buildToolBars()
{
    using G = ToolIcons::Glyph;

    QToolBar *islem = makeToolBar(this, QStringLiteral("İşlem"), QStringLiteral("Islem"));
    m_reportSaveAction = addToolAction(islem, G::Save, QStringLiteral("Kaydet"));
    m_reportOpenAction = addToolAction(islem, G::Open, QStringLiteral("Kayıtlı Rapor Aç"));
    m_printAction = addToolAction(islem, G::Print, QStringLiteral("Yazdir"));
    m_searchAction = addToolAction(islem, G::Search, QStringLiteral("Ara"));
    m_searchAction->setShortcut(Qt::Key_F3);
    m_searchAction->setShortcutContext(Qt::ApplicationShortcut);
    connect(m_searchAction, &QAction::triggered, this, &TFrmAna::search);
    m_monitorAction = addToolAction(islem, G::Monitor, QStringLiteral("Monitör"));
    connect(m_monitorAction, &QAction::triggered, this, [this] { runCommand({CommandId::Monitor}); });

    QToolBar *kayit = makeToolBar(this, QStringLiteral("Kayıt"), QStringLiteral("Kayit"));
    m_navigator = new RecordNavigator(kayit, m_prompter, this);

    m_reportBar = makeToolBar(this, QStringLiteral("Rapor"), QStringLiteral("Rapor"));
    for (auto [glyph, hint] : {std::pair{G::First, QStringLiteral("İlk sayfa")},
                               std::pair{G::Prior, QStringLiteral("Önceki sayfa")}})
        addToolAction(m_reportBar, glyph, hint)->setEnabled(false);
    auto *pageEdit = new QLineEdit(m_reportBar);
    pageEdit->setObjectName(QStringLiteral("SayfaNo"));
    pageEdit->setFixedWidth(40);
    pageEdit->setEnabled(false);
    m_reportBar->addWidget(pageEdit);
    for (auto [glyph, hint] :
         {std::pair{G::Next, QStringLiteral("Sonraki sayfa")}, std::pair{G::Last, QStringLiteral("Son sayfa")},
          std::pair{G::FullPage, QStringLiteral("Tam Sayfa")}, std::pair{G::PageWidth, QStringLiteral("Genişlet")},
          std::pair{G::ZoomIn, QStringLiteral("Büyüt")}, std::pair{G::ZoomOut, QStringLiteral("Küçült")}})
        addToolAction(m_reportBar, glyph, hint)->setEnabled(false);
    m_reportBar->setVisible(false);
    m_reportTools = new ReportToolBar(m_mdi, m_reportBar, m_reportSaveAction, m_reportOpenAction, m_printAction,
                                      m_prompter, this);

    QToolBar *eski = makeToolBar(this, QStringLiteral("Eski Bilgiler"), QStringLiteral("EskiBilgiler"));
    m_periodBox = new QComboBox(eski);
    m_periodBox->setMinimumWidth(200);
    m_periodBox->setToolTip(QStringLiteral("Eski Bilgilerinize buradan ulaşabilirsiniz"));
    m_periodBox->setStatusTip(m_periodBox->toolTip());
    m_periodBox->setEnabled(false);
    m_periodBox->setObjectName(QStringLiteral("PeriodBox"));
    eski->addWidget(m_periodBox);
    m_periodSwitch = new PeriodBox(m_periodBox, m_settings, m_prompter, m_clock, *this, this);

    QToolBar *zaman = makeToolBar(this, QStringLiteral("Zaman"), QStringLiteral("Zaman"));
    m_clockLabel = new QLabel(zaman);
    m_clockLabel->setFixedWidth(260);
    m_clockLabel->setAlignment(Qt::AlignCenter);
    QFont clockFont = m_clockLabel->font();
    clockFont.setBold(true);
    m_clockLabel->setFont(clockFont);
    zaman->addWidget(m_clockLabel);

    m_passBar = makeToolBar(this, QStringLiteral("Kayıt"), QStringLiteral("KayitPersonel"));
    using PC = PassCommands::Command;
    for (auto [glyph, hint, key, command] :
         {std::tuple{G::PassBalance, QStringLiteral("Denkleştirme Çalışması Yap"), Qt::Key_F4, PC::Balance},
          std::tuple{G::PassApprove, QStringLiteral("Fazla Mesai Onayla"), Qt::Key_F5, PC::ApproveOvertime},
          std::tuple{G::PassCancel, QStringLiteral("Fazla Mesai İptal"), Qt::Key_F6, PC::CancelOvertime},
          std::tuple{G::FindFaulty, QStringLiteral("Hatalı kayıt Ara"), Qt::Key_F8, PC::FindFaulty},
          std::tuple{G::FindOverlap, QStringLiteral("Çakışan İzin Ara"), Qt::Key_F9, PC::FindOverlap}}) {
        QAction *action = addToolAction(m_passBar, glyph, hint);
        // F9 is shared with "Dosyadan Aktar" and routed by runF9().
        if (key != Qt::Key_F9)
            action->setShortcut(key);
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, command] {
            if (passCommandsAvailable())
                m_passCommands->runPassCommand(command);
        });
        m_passActions.append(action);
    }
    m_passBar->setVisible(false);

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
    if (!m_windows.has(CommandId::Monitor) || !m_db)
        return;
    try {
        if (OnlineDevices::anySelected(*m_db)) {
            runCommand({CommandId::Monitor});
            m_showMonitorOnActivation = true;
        }
    } catch (const VeskError &e) {
        m_prompter.error(TurkishLocale::applicationTitle(), e.message());
    }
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
    sub->show();
    const bool placesOwnFrame = widget->property("placesOwnFrame").toBool();
    if (!placesOwnFrame && wanted.isValid()
        && (widget->width() < wanted.width() || widget->height() < wanted.height())) {
        const QSize frame = sub->size() - widget->size();
        sub->resize((wanted + frame).boundedTo(m_mdi->viewport()->size()).expandedTo(sub->minimumSizeHint()));
    }
    m_mdi->setActiveSubWindow(sub);
    return sub;
}

void TFrmAna::printPersonList(const QString &query, const QVariantList &bindings)
{
    try {
        QWidget *widget =
            ReportWindows::personList(database(), m_settings, m_prompter, m_clock, *m_reportTools, query, bindings);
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
    if (m_options->exec() != QDialog::Accepted)
        return;
    applyReportOptions(company, m_options->companyName(), m_options->payrollFile());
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
    m_clockLabel->setText(clockText(m_clock.now()));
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
    QAction *overlap = m_passActions.value(int(m_passActions.size()) - 1);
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
    if (m_backupMenu && m_backupMenu->isEnabled() == ApplicationBusy::isSet())
        m_backupMenu->setEnabled(!ApplicationBusy::isSet());
    m_navigator->updateState();
    enableAction(m_searchAction, bool(m_searchHandler));

    // The report tool bar belongs to the active report preview.
    enableAction(m_printAction, m_reportTools->barVisible());
    enableAction(m_reportSaveAction, m_reportTools->canSave());
    enableAction(m_monitorAction, m_windows.has(CommandId::Monitor));

    // The pass commands belong to the personnel window.
    const bool personnelOpen = openWindowOf({CommandId::PersonelTanimlari}) != nullptr;
    if (m_passBar->isHidden() == personnelOpen)
        m_passBar->setVisible(personnelOpen);
    const bool passEnabled = personnelOpen && passCommandsAvailable();
    for (QAction *action : std::as_const(m_passActions))
        enableAction(action, passEnabled);
}
