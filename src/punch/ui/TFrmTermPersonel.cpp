#include "punch/ui/TFrmTermPersonel.h"

#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/ui/GridColumns.h"
#include "common/ui/JobWindowGuard.h"
#include "common/ui/SlotGuard.h"
#include "common/ui/SqlModelRows.h"
#include "punch/PassTerminalSession.h"
#include "punch/TerminalPassStore.h"
#include "punch/ui/CardNumberDelegate.h"
#include "punch/ui/FlagColumnDelegate.h"
#include "punch/ui/PersonPassRecordSource.h"
#include "store/Database.h"
#include "store/QuotedTableModel.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("Kart Çakışması");

QString fingerField(int finger)
{
    return QStringLiteral("P%1VAR").arg(finger);
}

// After capturing cards person after person the grid is editable again.
void allowGridEditing(QTableView *grid)
{
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                          | QAbstractItemView::EditKeyPressed);
}
} // namespace

TFrmTermPersonel::TFrmTermPersonel(Database &db, const PeriodTableNames &names, Prompter &prompter,
                                   const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_names(names)
    , m_prompter(prompter)
    , m_clock(clock)
{
    setWindowTitle(QStringLiteral("Personeller için  Geçiş Tanımları"));
    setObjectName(QStringLiteral("TFrmTermPersonel"));
    setFocusPolicy(Qt::StrongFocus);
    m_busy.emplace();

    m_devices = new QComboBox(this);
    m_devices->setObjectName(QStringLiteral("CihazSecimi"));
    guarded([this] { m_deviceRows = loadDeviceRows(m_db, DeviceSelection::All); });
    for (const DeviceRow &row : std::as_const(m_deviceRows))
        m_devices->addItem(QStringLiteral("%1 ; ").arg(row.no) + row.isim);
    m_devices->setCurrentIndex(-1);

    m_status = new QLabel(QStringLiteral("Bağlantı YOK"), this);
    m_status->setObjectName(QStringLiteral("Durum"));
    auto *bar = new QStatusBar(this);
    bar->addWidget(new QLabel(QStringLiteral("DURUM:"), bar));
    bar->addWidget(m_status, 1);

    buildGrids();
    auto *menuBar = new QMenuBar(this);
    m_menu = menuBar->addMenu(QStringLiteral("Personel"));
    buildMenus();

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Tanıtma işlemlerinde kullanılacak cihaz:"), this));
    top->addWidget(m_devices, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(top);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(bar);
    resize(1100, 520);

    m_session = new PassTerminalSession;
    m_session->moveToThread(&m_thread);
    m_thread.start();
    connect(m_session, &PassTerminalSession::statusChanged, m_status, &QLabel::setText);
    connect(m_session, &PassTerminalSession::connectedChanged, this, [this](bool connected) {
        m_connected = connected;
        updateAvailability();
    });
    connect(m_session, &PassTerminalSession::requestEnded, this, [this] {
        m_readingAll = false;
        if (m_capture == Capture::None)
            setWaiting(false);
        m_devices->setEnabled(true);
        Q_EMIT requestEnded();
    });
    connect(m_session, &PassTerminalSession::cardCaptured, this, &TFrmTermPersonel::cardCaptured);
    connect(m_session, &PassTerminalSession::fingerEnrolled, this, [this](int finger, const QString &hex) {
        guarded([&] { TerminalPassStore(m_db, m_names).setTemplate(m_source->currentKey(), finger, hex); });
        refreshPersons();
    });
    connect(m_session, &PassTerminalSession::templateRead, this,
            [this](int finger, const QString &text, const QString &password) {
                guarded([&] {
                    TerminalPassStore store(m_db, m_names);
                    if (m_kind == DeviceKind::Visio)
                        store.setTemplate(m_source->currentKey(), finger, text);
                    else
                        store.setTemplateAndPassword(m_source->currentKey(), finger, text, password);
                });
                refreshPersons();
            });
    connect(m_session, &PassTerminalSession::cardRead, this,
            [this](quint64 card, const QString &password, bool withPassword) {
                bool stored = false;
                guarded([&] { stored = storePersonCard(card, password, withPassword); });
                if (stored)
                    m_status->setText(QStringLiteral("Kart kaydedildi..."));
            });
    connect(m_session, &PassTerminalSession::passwordRead, this, [this](const QString &password) {
        const bool stored =
            guarded([&] { TerminalPassStore(m_db, m_names).setPassword(m_source->currentKey(), password); });
        refreshPersons();
        if (stored)
            m_status->setText(QStringLiteral("Şifre kaydedildi..."));
    });
    connect(m_session, &PassTerminalSession::usersRead, this, &TFrmTermPersonel::usersRead);
    connect(m_session, &PassTerminalSession::faceUsersRead, this, &TFrmTermPersonel::faceUsersRead);
    connect(m_devices, &QComboBox::activated, this, &TFrmTermPersonel::chooseDevice);
    // Closing would wait for the terminal's answer with the window frozen.
    new JobWindowGuard(this, m_prompter, nullptr, [this] { return m_readingAll; });
    updateAvailability();
}

TFrmTermPersonel::~TFrmTermPersonel()
{
    PassTerminalSession *session = m_session;
    QMetaObject::invokeMethod(
        session,
        [session] {
            session->release(false);
            delete session;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void TFrmTermPersonel::buildGrids()
{
    m_tabs = new QTabWidget(this);
    m_grid = new QTableView(m_tabs);
    m_grid->setObjectName(QStringLiteral("PersonelGrid"));
    m_model = new QSqlTableModel(this, m_db.connection());
    m_model->setTable(QStringLiteral("Personel"));
    m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_model->setSort(m_model->fieldIndex(QStringLiteral("NO")), Qt::AscendingOrder);
    m_model->select();
    m_grid->setModel(m_model);
    QList<std::pair<QString, QString>> columns{
        {QStringLiteral("NO"), QStringLiteral("No")},          {QStringLiteral("ISIM"), QStringLiteral("Adı")},
        {QStringLiteral("SOYAD"), QStringLiteral("Soyadı")},   {QStringLiteral("KISAAD"), QStringLiteral("Görünen Ad")},
        {QStringLiteral("AKTIF"), QStringLiteral("Aktif")},    {QStringLiteral("SIFRE"), QStringLiteral("Şifre")},
        {QStringLiteral("ID"), QStringLiteral("Kart ID")},     {QStringLiteral("FaceVar"), QStringLiteral("Yüz Bilgisi")}};
    for (int n = 1; n <= 10; ++n)
        columns.append({fingerField(n), QStringLiteral("%1.Parmakizi").arg(n)});
    GridColumns::show(m_grid, m_model, columns);
    m_grid->setItemDelegateForColumn(m_model->fieldIndex(QStringLiteral("ID")), new CardNumberDelegate(m_grid));
    auto *flags = new FlagColumnDelegate(m_grid);
    m_grid->setItemDelegateForColumn(m_model->fieldIndex(QStringLiteral("FaceVar")), flags);
    for (int n = 1; n <= 10; ++n)
        m_grid->setItemDelegateForColumn(m_model->fieldIndex(fingerField(n)), flags);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->resizeColumnsToContents();
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QTableView::customContextMenuRequested, this,
            [this](const QPoint &pos) { showMenuFor(m_grid, pos); });
    m_source = new PersonPassRecordSource(m_model, m_grid, m_prompter, m_db, m_names, m_clock, this);
    m_source->setCurrentRow(0);
    m_tabs->addTab(m_grid, QStringLiteral("Personeller"));

    m_leaveGrid = new QTableView(m_tabs);
    m_leaveGrid->setObjectName(QStringLiteral("IzinGrid"));
    // The leave types have fields named with dots and brackets ("H.H.T", "[HHT]").
    m_leaveModel = new QuotedTableModel(this, m_db.connection());
    m_leaveModel->setTable(QStringLiteral("Izin"));
    m_leaveModel->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_leaveModel->setSort(m_leaveModel->fieldIndex(QStringLiteral("CihazKartNo")), Qt::AscendingOrder);
    m_leaveModel->select();
    m_leaveGrid->setModel(m_leaveModel);
    m_leaveGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridColumns::show(m_leaveGrid, m_leaveModel,
                      {{QStringLiteral("CihazKartNo"), QStringLiteral("CihazKartNo")},
                       {QStringLiteral("No"), QStringLiteral("No")},
                       {QStringLiteral("Ad"), QStringLiteral("Ad")},
                       {QStringLiteral("IDD"), QStringLiteral("IDD")},
                       {QStringLiteral("KISAAD"), QStringLiteral("KISAAD")}});
    for (const QString &field : {QStringLiteral("CihazKartNo"), QStringLiteral("IDD")})
        m_leaveGrid->setItemDelegateForColumn(m_leaveModel->fieldIndex(field), new CardNumberDelegate(m_leaveGrid));
    m_leaveGrid->resizeColumnsToContents();
    m_leaveGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_leaveGrid, &QTableView::customContextMenuRequested, this,
            [this](const QPoint &pos) { showMenuFor(m_leaveGrid, pos); });
    m_tabs->addTab(m_leaveGrid, QStringLiteral("İzinli Geçiş Kartları"));
}

void TFrmTermPersonel::buildMenus()
{
    const auto add = [this](const QString &name, const QString &text, const QKeySequence &keys, auto handler) {
        QAction *action = m_menu->addAction(text);
        action->setObjectName(name);
        if (!keys.isEmpty()) {
            action->setShortcut(keys);
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(action);
        }
        connect(action, &QAction::triggered, this, handler);
        m_actions.insert(name, action);
        return action;
    };
    // On the leave-card tab the same command teaches the current leave type's card.
    add(QStringLiteral("KartTanit"), QStringLiteral("Kart Tanıt"), QKeySequence(Qt::CTRL | Qt::Key_F2), [this] {
        if (m_tabs->currentWidget() == m_leaveGrid)
            captureLeaveCard();
        else
            captureCard();
    });
    add(QStringLiteral("CokluKartTanit"), QStringLiteral("Çoklu Kart Tanıt"), QKeySequence(), [this] { captureCards(); });
    m_menu->addSeparator();
    for (int n = 1; n <= 10; ++n)
        add(QStringLiteral("Parmak%1Tanit").arg(n), QStringLiteral("%1.Parmakizi Tanıt").arg(n),
            QKeySequence(Qt::CTRL | (Qt::Key_F2 + n)), [this, n] { enrolFinger(n); });
    m_menu->addSeparator();
    add(QStringLiteral("TumBilgileriAl"), QStringLiteral("Tüm Kart ve Parmakizi Bilgilerini Cihazdan Al"),
        QKeySequence(), [this] { readAllUsers(); });
    add(QStringLiteral("TumYuzBilgileriAl"), QStringLiteral("Tüm Kart ve Yüz Bilgilerini Cihazdan Al"), QKeySequence(),
        [this] { readAllFaceUsers(); });
}

QAction *TFrmTermPersonel::action(const QString &objectName) const
{
    return m_actions.value(objectName);
}

void TFrmTermPersonel::updateAvailability()
{
    const int index = m_devices->currentIndex();
    const QString model = index >= 0 ? m_deviceRows[index].model : QString();
    const bool face = model == QLatin1String("FaceID");
    const bool standart = model.isEmpty() || model.contains(QLatin1String("Standart"));
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const bool faceItem = it.key() == QLatin1String("TumYuzBilgileriAl");
        it.value()->setEnabled(!m_waiting && (face ? faceItem : standart && !faceItem));
    }
}

void TFrmTermPersonel::chooseDevice(int index)
{
    if (index < 0 || index >= m_deviceRows.size()) {
        m_prompter.error(QStringLiteral("Hata"), QStringLiteral("Seçilen cihaz bulunamadı!"));
        return;
    }
    const DeviceRow device = m_deviceRows[index];
    m_kind = device.kind() == DeviceKind::Unknown && device.model.isEmpty() ? DeviceKind::Standart : device.kind();
    m_devices->setEnabled(false);
    updateAvailability();
    PassTerminalSession *session = m_session;
    QMetaObject::invokeMethod(session, [session, device] { session->open(device); });
}

void TFrmTermPersonel::releaseHeldConnection()
{
    if (!m_connected)
        return;
    PassTerminalSession *session = m_session;
    QMetaObject::invokeMethod(session, [session] { session->release(true); }, Qt::BlockingQueuedConnection);
}

bool TFrmTermPersonel::requireConnection()
{
    if (m_connected)
        return true;
    m_prompter.error(QStringLiteral("Hata"), QStringLiteral("Önce bir cihaz seçmeniz gerekiyor."));
    return false;
}

void TFrmTermPersonel::setWaiting(bool waiting)
{
    m_waiting = waiting;
    m_tabs->setEnabled(!waiting);
    m_devices->setEnabled(!waiting);
    if (waiting) {
        setCursor(Qt::BusyCursor);
        setFocus();
    } else {
        unsetCursor();
    }
    updateAvailability();
}

void TFrmTermPersonel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_waiting) {
        m_session->cancelWait();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrmTermPersonel::captureCard()
{
    if (!requireConnection() || m_source->isEmpty())
        return;
    if (!guarded([this] { m_source->post(); })) {
        if (std::exchange(m_capture, Capture::None) == Capture::Persons)
            allowGridEditing(m_grid);
        return;
    }
    if (m_capture == Capture::None)
        m_capture = Capture::Person;
    const QString isim = m_source->currentValue(QStringLiteral("ISIM")).toString();
    const QString soyad = m_source->currentValue(QStringLiteral("SOYAD")).toString();
    setWaiting(true);
    m_status->setText(m_source->currentName() + QStringLiteral(" için bir kart okutunuz. (ESC) iptal"));
    const QStringList rows{TurkishLocale::toUpper(isim), TurkishLocale::toUpper(soyad), QStringLiteral("için bir kart"),
                           QStringLiteral("okutunuz...")};
    PassTerminalSession *session = m_session;
    QMetaObject::invokeMethod(session, [session, rows] { session->captureCard(rows); });
}

void TFrmTermPersonel::captureCards()
{
    if (!requireConnection())
        return;
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_capture = Capture::Persons;
    captureCard();
}

void TFrmTermPersonel::captureLeaveCard()
{
    if (!requireConnection() || m_kind != DeviceKind::Standart || !m_leaveGrid->currentIndex().isValid())
        return;
    const QString ad = m_leaveModel->data(m_leaveModel->index(m_leaveGrid->currentIndex().row(),
                                                              m_leaveModel->fieldIndex(QStringLiteral("Ad"))))
                           .toString();
    m_capture = Capture::LeaveType;
    setWaiting(true);
    m_status->setText(ad + QStringLiteral(" izin için bir kart okutunuz. (ESC) iptal"));
    const QStringList rows{ad, QStringLiteral("izin için bir"), QStringLiteral("kart okutunuz..."), QString()};
    PassTerminalSession *session = m_session;
    QMetaObject::invokeMethod(session, [session, rows] { session->captureCard(rows); });
}

bool TFrmTermPersonel::storePersonCard(quint64 card, const QString &password, bool withPassword)
{
    TerminalPassStore store(m_db, m_names);
    const std::optional<TerminalPassStore::Holder> holder = store.cardHolder(card);
    const QString person = m_source->currentName();
    if (holder && holder->leaveType) {
        // A leave card given to a person would turn their punches into leave.
        m_prompter.error(kCaption, QStringLiteral("Bu kartı '") + holder->name + QStringLiteral("' kullanıyor\n"));
        return false;
    }
    if (holder
        && m_prompter.question(kCaption,
                               QStringLiteral("Bu kartı '") + holder->name
                                   + QStringLiteral("' kullanıyor\nEvet'i seçerseniz kartın yeni sahibi '") + person
                                   + QStringLiteral("' olacak."),
                               Prompter::Yes | Prompter::No, Prompter::No, Prompter::Icon::Warning)
            != Prompter::Yes)
        return false;
    store.moveCardToPerson(m_source->currentKey(), card,
                           holder ? std::optional<qint64>(holder->recordKey) : std::nullopt);
    if (withPassword)
        store.setPassword(m_source->currentKey(), password);
    refreshPersons();
    return true;
}

void TFrmTermPersonel::cardCaptured(quint64 card)
{
    const Capture capture = m_capture;
    if (guarded([&] { storeCapturedCard(card); }))
        return;
    // The card could not be stored: the wait ends and the window is as before it.
    m_capture = Capture::None;
    setWaiting(false);
    m_status->setText(QStringLiteral("Kart kaydedilemedi."));
    if (capture == Capture::Persons)
        allowGridEditing(m_grid);
}

void TFrmTermPersonel::storeCapturedCard(quint64 card)
{
    const Capture capture = std::exchange(m_capture, Capture::None);
    if (capture == Capture::LeaveType) {
        setWaiting(false);
        if (card == 0)
            return;
        TerminalPassStore store(m_db, m_names);
        const auto holder = store.cardHolder(card);
        const int row = m_leaveGrid->currentIndex().row();
        const int leaveType = m_leaveModel->data(m_leaveModel->index(row, m_leaveModel->fieldIndex(QStringLiteral("No")))).toInt();
        if (holder && !(holder->leaveType && holder->recordKey == leaveType)) {
            m_prompter.error(kCaption, QStringLiteral("Bu kartı '") + holder->name + QStringLiteral("' kullanıyor\n"));
            return;
        }
        store.setLeaveCard(leaveType, card);
        m_leaveModel->select();
        m_leaveGrid->setCurrentIndex(m_leaveModel->index(row, m_leaveModel->fieldIndex(QStringLiteral("IDD"))));
        m_status->setText(QStringLiteral("İzin Kartı Kart kaydedildi..."));
        return;
    }
    if (card == 0) {
        setWaiting(false);
        if (capture == Capture::Persons) {
            m_status->setText(QStringLiteral("Çoklu Kart Tanıtma iptal edildi."));
            allowGridEditing(m_grid);
        }
        return;
    }
    if (storePersonCard(card, QString(), false))
        m_status->setText(QStringLiteral("Kart kaydedildi..."));
    if (capture == Capture::Persons) {
        const int row = m_source->currentRow();
        if (row + 1 < m_model->rowCount()) {
            m_source->setCurrentRow(row + 1);
            m_capture = Capture::Persons;
            captureCard();
            return;
        }
        m_status->setText(QStringLiteral("Çoklu Kart Tanıtma tamamlandı."));
        allowGridEditing(m_grid);
    }
    setWaiting(false);
}

void TFrmTermPersonel::enrolFinger(int finger)
{
    if (!requireConnection() || m_source->isEmpty() || m_kind != DeviceKind::Standart)
        return;
    setWaiting(true);
    const QString name = m_source->currentName();
    PassTerminalSession *session = m_session;
    QMetaObject::invokeMethod(session, [session, name, finger] { session->enrolFinger(name, finger); });
}

void TFrmTermPersonel::askTerminal(const std::function<void(PassTerminalSession *, qint64, const QString &)> &request)
{
    if (!requireConnection() || m_source->isEmpty())
        return;
    setWaiting(true);
    const QString name = m_source->currentName();
    const qint64 no = m_source->currentNumber();
    PassTerminalSession *session = m_session;
    QMetaObject::invokeMethod(session, [session, no, name, request] { request(session, no, name); });
}

void TFrmTermPersonel::readTemplate(int finger)
{
    askTerminal([finger](PassTerminalSession *s, qint64 no, const QString &name) { s->readTemplate(no, name, finger); });
}

void TFrmTermPersonel::removeTemplate(int finger)
{
    if (m_source->isEmpty())
        return;
    if (m_prompter.question(QStringLiteral("Parmakizi Silme"),
                            m_source->currentName() + QStringLiteral("\n%1. Parmakizi silinecek?").arg(finger),
                            Prompter::Yes | Prompter::No, Prompter::No, Prompter::Icon::Warning)
        != Prompter::Yes)
        return;
    guarded([&] { TerminalPassStore(m_db, m_names).setTemplate(m_source->currentKey(), finger, QString()); });
    refreshPersons();
}

void TFrmTermPersonel::readCard()
{
    askTerminal([](PassTerminalSession *s, qint64 no, const QString &name) { s->readCard(no, name); });
}

void TFrmTermPersonel::readPassword()
{
    askTerminal([](PassTerminalSession *s, qint64 no, const QString &name) { s->readPassword(no, name); });
}

// Reading every user of the terminal may change many persons: ask first.
// `what` names what is read ("parmakizi ve kart", "kart ve yüz").
bool TFrmTermPersonel::confirmReadAll(const QString &what)
{
    return m_prompter.question(
               QStringLiteral("ID indirme"),
               QStringLiteral("                   !!!DİKKAT !!!               \nBu işlem bilgisayarda kayıtlı olan tüm "
                              "%1 bilgilerini etkileyebilir !\nEvet'i seçerseniz. Seçmiş olduğunuz cihazdaki tüm %1 "
                              "bilgileri okunup bilgisayarda eşleşen kullanıcılara kaydedilecek ? \nEşleşmeyenler "
                              "yeni kayıt olarak eklenecek\nEmin misiniz?")
                   .arg(what),
               Prompter::Yes | Prompter::No, Prompter::No, Prompter::Icon::Warning)
        == Prompter::Yes;
}

void TFrmTermPersonel::readAllUsers()
{
    if (!requireConnection() || !confirmReadAll(QStringLiteral("parmakizi ve kart")))
        return;
    QList<qint64> skip;
    if (!guarded([&] { skip = TerminalPassStore(m_db, m_names).leaveCardUsers(); }))
        return;
    setWaiting(true);
    m_readingAll = true;
    PassTerminalSession *session = m_session;
    QMetaObject::invokeMethod(session, [session, skip] { session->readAllUsers(skip); });
}

void TFrmTermPersonel::readAllFaceUsers()
{
    if (!requireConnection() || m_kind != DeviceKind::FaceID || !confirmReadAll(QStringLiteral("kart ve yüz")))
        return;
    QList<qint64> skip;
    if (!guarded([&] { skip = TerminalPassStore(m_db, m_names).leaveCardUsers(); }))
        return;
    setWaiting(true);
    m_readingAll = true;
    PassTerminalSession *session = m_session;
    QMetaObject::invokeMethod(session, [session, skip] { session->readAllFaceUsers(skip); });
}

void TFrmTermPersonel::faceUsersRead(const QList<TerminalUserData> &users)
{
    if (guarded([&] { TerminalPassStore(m_db, m_names).storeFaceUsers(users, m_clock); }))
        m_status->setText(QStringLiteral("Kart ve Yüz bilgilerini okuyup bilgisayara kaydetme işlemi tamamlandı..."));
    refreshPersons();
}

void TFrmTermPersonel::usersRead(const QList<TerminalUserData> &users)
{
    if (guarded([&] { TerminalPassStore(m_db, m_names).storeUsers(users, m_clock); }))
        m_status->setText(QStringLiteral("Kart ve Parmakizi okuyup bilgisayara kaydetme işlemi tamamlandı..."));
    refreshPersons();
}

bool TFrmTermPersonel::showPerson(qint64 recordKey)
{
    if (!guarded([this] {
            if (m_source->isEditing())
                m_source->post();
        }))
        return false;
    QSqlField field(QStringLiteral("KAYITNO"), QMetaType(QMetaType::LongLong));
    field.setValue(recordKey);
    QSqlRecord key;
    key.append(field);
    const int row = SqlModelRows::findRow(m_model, key);
    if (row < 0)
        return false;
    m_source->setCurrentRow(row);
    return true;
}

void TFrmTermPersonel::refreshPersons()
{
    guarded([this] { m_source->refresh(); });
}

void TFrmTermPersonel::showMenuFor(QTableView *view, const QPoint &pos)
{
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid())
        return;
    view->setCurrentIndex(index);
    QMenu menu(this);
    const bool visio = m_kind == DeviceKind::Visio;
    if (view == m_leaveGrid) {
        if (index.column() == m_leaveModel->fieldIndex(QStringLiteral("IDD")))
            connect(menu.addAction(QStringLiteral("Kart Tanıt")), &QAction::triggered, this,
                    &TFrmTermPersonel::captureLeaveCard);
    } else if (index.column() == m_model->fieldIndex(QStringLiteral("ID"))) {
        if (!visio)
            connect(menu.addAction(QStringLiteral("Kart Tanıt")), &QAction::triggered, this,
                    &TFrmTermPersonel::captureCard);
        connect(menu.addAction(QStringLiteral("Cihazdan Kart Bilgisi Al")), &QAction::triggered, this,
                &TFrmTermPersonel::readCard);
    } else if (index.column() == m_model->fieldIndex(QStringLiteral("SIFRE"))) {
        if (m_kind != DeviceKind::FaceID)
            connect(menu.addAction(QStringLiteral("Cihazdan Şifre Bilgisi Al")), &QAction::triggered, this,
                    &TFrmTermPersonel::readPassword);
    } else {
        for (int n = 1; n <= 10; ++n) {
            if (index.column() != m_model->fieldIndex(fingerField(n)))
                continue;
            const bool has = m_source->currentValue(fingerField(n)).toInt() == 1;
            QAction *enrol = menu.addAction(QStringLiteral("%1.Parmakizi Tanıt").arg(n));
            enrol->setEnabled(!visio || has);
            connect(enrol, &QAction::triggered, this, [this, n] { enrolFinger(n); });
            connect(menu.addAction(QStringLiteral("%1.Parmakizi Bilgisini Cihazdan Al").arg(n)), &QAction::triggered,
                    this, [this, n] { readTemplate(n); });
            QAction *remove = menu.addAction(QStringLiteral("%1.Parmakizi Sil").arg(n));
            remove->setEnabled(has);
            connect(remove, &QAction::triggered, this, [this, n] { removeTemplate(n); });
        }
    }
    if (!menu.isEmpty())
        menu.exec(view->viewport()->mapToGlobal(pos));
}

bool TFrmTermPersonel::guarded(const std::function<void()> &work)
{
    return SlotGuard::run(m_prompter, windowTitle(), work);
}
