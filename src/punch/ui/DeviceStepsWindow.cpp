#include "punch/ui/DeviceStepsWindow.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "common/ui/JobWindowGuard.h"
#include "common/ui/StatusListView.h"
#include "punch/ui/TFrmTermPerSec.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int NumberRole = Qt::UserRole + 1;
const QString kNoDevice = QStringLiteral(" Tanımlı Cihaz Yok ");
} // namespace

DeviceStepsWindow::DeviceStepsWindow(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                                     const QString &caption, QList<Operation> operations, DeviceSelection devices,
                                     QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_operationItems(std::move(operations))
    , m_deviceSelection(devices)
{
    setWindowTitle(caption);
    const QStringList titles{QStringLiteral("1- İşlem Yapılacak Cihazları Seçiniz :"),
                             QStringLiteral("2- İşlemi Seçiniz :"),
                             QStringLiteral("3- İşlemin Uygulanacağı Kullanıcıları Seçiniz"),
                             QStringLiteral("4- İşlemi Uygula")};
    for (int i = 0; i < 4; ++i) {
        auto *box = new QGroupBox(titles[i], this);
        box->setObjectName(QStringLiteral("Adim%1").arg(i + 1));
        m_steps.append(box);
    }

    m_devices = new QListWidget(m_steps[0]);
    m_devices->setObjectName(QStringLiteral("CihazListesi"));
    (new QVBoxLayout(m_steps[0]))->addWidget(m_devices);

    m_operations = new QListWidget(m_steps[1]);
    m_operations->setObjectName(QStringLiteral("IslemListesi"));
    for (const Operation &op : std::as_const(m_operationItems))
        m_operations->addItem(op.role == Role::Separator ? QStringLiteral("-----------------------------") : op.text);
    // Every operation in view without scrolling.
    m_operations->setMinimumHeight(m_operations->sizeHintForRow(0) * m_operations->count()
                                   + 2 * m_operations->frameWidth() + 4);
    m_leaveCards = new QCheckBox(QStringLiteral("İzin Geçiş Kartları Öğretilsin"), m_steps[1]);
    m_leaveCards->setObjectName(QStringLiteral("IzinGecisKartlari"));
    auto *step2 = new QVBoxLayout(m_steps[1]);
    step2->addWidget(m_operations);
    step2->addWidget(m_leaveCards);

    m_allUsers = new QRadioButton(QStringLiteral("Tüm Kullanıcılar"), m_steps[2]);
    m_allUsers->setObjectName(QStringLiteral("TumKullanicilar"));
    m_selectedUsers = new QRadioButton(QStringLiteral("Seçilenler"), m_steps[2]);
    m_selectedUsers->setObjectName(QStringLiteral("Secilenler"));
    m_selectedUsers->setChecked(true);
    m_select = new QPushButton(QStringLiteral("Seç"), m_steps[2]);
    m_select->setObjectName(QStringLiteral("Sec"));
    auto *step3 = new QHBoxLayout(m_steps[2]);
    step3->addWidget(m_allUsers);
    step3->addWidget(m_selectedUsers);
    step3->addStretch();
    step3->addWidget(m_select);

    m_start = new QPushButton(QStringLiteral("Başlat"), m_steps[3]);
    m_start->setObjectName(QStringLiteral("BtnBaslat"));
    auto *step4 = new QHBoxLayout(m_steps[3]);
    step4->addStretch();
    step4->addWidget(m_start);

    m_status = new StatusListView(this);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(true);

    auto *left = new QVBoxLayout;
    left->addWidget(m_steps[0], 1);
    left->addWidget(m_steps[1]);
    left->addWidget(m_steps[2]);
    left->addWidget(m_steps[3]);
    auto *right = new QVBoxLayout;
    right->addWidget(m_status, 1);
    right->addWidget(m_progressBar);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    resize(900, 560);

    connect(&m_log, &MessageLog::lineAdded, m_status, &StatusListView::addLine);
    connect(&m_log, &MessageLog::lastLineReplaced, m_status, &StatusListView::replaceLastLine);
    (new JobWindowGuard(this, m_prompter, &m_job))->showProgress(m_progressBar);
    connect(&m_job, &BackgroundJob::ended, this, &DeviceStepsWindow::runEnded);
    connect(m_devices, &QListWidget::itemChanged, this, &DeviceStepsWindow::deviceTicked);
    connect(m_operations, &QListWidget::currentRowChanged, this, &DeviceStepsWindow::operationChosen);
    connect(m_allUsers, &QRadioButton::toggled, this, &DeviceStepsWindow::usersChosen);
    connect(m_select, &QPushButton::clicked, this, &DeviceStepsWindow::chooseUsers);
    connect(m_start, &QPushButton::clicked, this, &DeviceStepsWindow::start);

    m_selection = new TFrmTermPerSec(m_db, this);
    m_numbers = m_selection->chosenNumbers();
    m_names = m_selection->chosenNames();
    fillDevices();
    setStepEnabled(2, false);
    setStepEnabled(3, false);
    setStepEnabled(4, false);
    deviceTicked();
}

DeviceStepsWindow::~DeviceStepsWindow() = default;

void DeviceStepsWindow::stopAndWait()
{
    if (!isRunning())
        return;
    m_job.cancel();
    cancelCurrentDevice();
    m_job.wait();
}

QGroupBox *DeviceStepsWindow::step(int number) const
{
    return m_steps.value(number - 1);
}

void DeviceStepsWindow::setStepEnabled(int number, bool enabled)
{
    m_steps[number - 1]->setEnabled(enabled);
}

void DeviceStepsWindow::fillDevices()
{
    const QSignalBlocker blocker(m_devices);
    m_devices->clear();
    QList<DeviceRow> rows;
    try {
        rows = loadDeviceRows(m_db, m_deviceSelection);
    } catch (const VeskError &e) {
        m_prompter.error(windowTitle(), e.message());
    }
    if (rows.isEmpty()) {
        m_devices->addItem(kNoDevice);
        m_devices->setEnabled(false);
        return;
    }
    for (const DeviceRow &row : std::as_const(rows)) {
        auto *item = new QListWidgetItem(row.checkListText(), m_devices);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(row.isSelected() ? Qt::Checked : Qt::Unchecked);
        item->setData(NumberRole, row.no);
    }
}

void DeviceStepsWindow::deviceTicked()
{
    bool any = false;
    for (int i = 0; i < m_devices->count(); ++i)
        any = any || (m_devices->item(i)->data(NumberRole).isValid() && m_devices->item(i)->checkState() == Qt::Checked);
    if (any) {
        setStepEnabled(2, true);
        operationChosen();
    } else {
        setStepEnabled(2, false);
        setStepEnabled(3, false);
        setStepEnabled(4, false);
    }
}

DeviceStepsWindow::Role DeviceStepsWindow::currentRole() const
{
    const int row = m_operations->currentRow();
    return row < 0 ? Role::Separator : m_operationItems[row].role;
}

bool DeviceStepsWindow::currentStartable() const
{
    const int row = m_operations->currentRow();
    return row >= 0 && m_operationItems[row].startable;
}

void DeviceStepsWindow::operationChosen()
{
    const Role role = currentRole();
    const bool teaching = role == Role::TeachCards || role == Role::TeachCardsAndFingers;
    m_leaveCards->setEnabled(teaching);
    switch (role) {
    case Role::TeachCards:
    case Role::TeachCardsAndFingers:
    case Role::TeachUsers:
    case Role::DeleteUsers:
        setStepEnabled(3, true);
        usersChosen();
        break;
    case Role::Download:
    case Role::DownloadAndErase:
    case Role::Erase:
    case Role::SetClock:
        setStepEnabled(3, false);
        setStepEnabled(4, currentStartable());
        break;
    case Role::Separator:
        setStepEnabled(3, false);
        setStepEnabled(4, false);
        break;
    }
}

void DeviceStepsWindow::usersChosen()
{
    if (!m_steps[2]->isEnabled())
        return;
    setStepEnabled(4, currentStartable() && (m_allUsers->isChecked() || !m_numbers.isEmpty()));
}

void DeviceStepsWindow::setSelection(const QStringList &numbers, const QStringList &names)
{
    m_numbers = numbers;
    m_names = names;
    usersChosen();
}

void DeviceStepsWindow::chooseUsers()
{
    if (m_selection->exec() == QDialog::Accepted)
        setSelection(m_selection->chosenNumbers(), m_selection->chosenNames());
    else
        m_selection->setChosen(m_numbers, m_names);
}

QString DeviceStepsWindow::question(Role role, bool allUsers)
{
    const QString phrase = allUsers ? QStringLiteral("Tüm Personeller") : QStringLiteral("Seçilen Personeller");
    switch (role) {
    case Role::TeachCards:
        return phrase + QStringLiteral("in kartları cihazlara öğretilecek? \nEmin misiniz?");
    case Role::TeachCardsAndFingers:
        return phrase + QStringLiteral("in Kart ve Parmakizleri cihazlara öğretilecek?\n Emin misiniz?");
    case Role::TeachUsers:
        return phrase + QStringLiteral("in bilgileri cihazlara öğretilecek? \nEmin misiniz?");
    case Role::DeleteUsers:
        return phrase + QStringLiteral(" cihazlardan silinecek?\n Emin misiniz?");
    case Role::Download:
        return QStringLiteral("Cihazlardaki kayıtlar aktarılacak?\n Emin misiniz?");
    case Role::DownloadAndErase:
        return QStringLiteral("Cihazlardaki kayıtlar aktarılıp silinecek?\n Emin misiniz?");
    case Role::Erase:
        return QStringLiteral("Cihazlardaki kayıtlar silinecek?\n Emin misiniz?");
    case Role::SetClock:
        return QStringLiteral("Bilgisayarın Saat ve Tarih biligisi Cihazlara öğretilecek?\n Emin misiniz?");
    case Role::Separator:
        break;
    }
    return {};
}

std::optional<LogOperation> DeviceStepsWindow::logOperationOf(Role role)
{
    switch (role) {
    case Role::Download:
        return LogOperation::Download;
    case Role::DownloadAndErase:
        return LogOperation::DownloadAndErase;
    case Role::Erase:
        return LogOperation::EraseOnly;
    default:
        return std::nullopt;
    }
}

std::optional<DeviceOperation> DeviceStepsWindow::deviceOperationOf(Role role)
{
    switch (role) {
    case Role::TeachCards:
        return DeviceOperation::TeachCards;
    case Role::TeachCardsAndFingers:
        return DeviceOperation::TeachCardsAndFingers;
    case Role::TeachUsers:
        return DeviceOperation::TeachUsers;
    case Role::DeleteUsers:
        return DeviceOperation::DeleteUsers;
    case Role::SetClock:
        return DeviceOperation::SetClock;
    default:
        return std::nullopt;
    }
}

QString DeviceStepsWindow::questionCaption(Role role)
{
    switch (role) {
    case Role::TeachCards:
    case Role::TeachUsers:
        return QStringLiteral("Kart Öğretme");
    case Role::TeachCardsAndFingers:
        return QStringLiteral("Parmakizi ve Kart Öğretme");
    case Role::DeleteUsers:
        return QStringLiteral("Kullanıcı Silme");
    case Role::Download:
    case Role::DownloadAndErase:
        return QStringLiteral("Kayıt Aktarımı");
    case Role::Erase:
        return QStringLiteral("Kayıt SİLME");
    case Role::SetClock:
        return QStringLiteral("Zaman Öğretme");
    case Role::Separator:
        break;
    }
    return {};
}

void DeviceStepsWindow::start()
{
    const Role role = currentRole();
    if (isRunning() || role == Role::Separator || !currentStartable() || !m_start->isEnabled())
        return;
    const bool all = m_allUsers->isChecked();
    if (m_prompter.question(questionCaption(role), question(role, all), Prompter::Yes | Prompter::No, Prompter::No,
                            Prompter::Icon::Warning)
        != Prompter::Yes)
        return;
    if (m_beforeRun)
        m_beforeRun();

    QList<std::pair<qint64, QString>> ticked;
    for (int i = 0; i < m_devices->count(); ++i) {
        const QListWidgetItem *item = m_devices->item(i);
        if (item->data(NumberRole).isValid() && item->checkState() == Qt::Checked)
            ticked.append({item->data(NumberRole).toLongLong(), item->text()});
    }
    PersonChoice persons;
    persons.all = all;
    for (const QString &number : std::as_const(m_numbers))
        persons.selected.append(number.toLongLong());
    const bool leaveCards = m_leaveCards->isEnabled() && m_leaveCards->isChecked();

    m_devices->setEnabled(false);
    for (int i = 1; i <= 4; ++i)
        setStepEnabled(i, false);
    setCursor(Qt::BusyCursor);
    m_progressBar->setValue(0);
    m_runRole = role;
    m_job.start([this, dataFile = m_settings.dataFile(), rootFile = m_settings.rootFile(), role, ticked, persons,
                 leaveCards](Progress &) {
        Database db(dataFile, rootFile);
        work(db, role, tickedRows(db, ticked), persons, leaveCards);
    });
}

QList<DeviceRow> DeviceStepsWindow::tickedRows(Database &db, const QList<std::pair<qint64, QString>> &ticked)
{
    const QList<DeviceRow> rows = loadDeviceRows(db, m_deviceSelection);
    QList<DeviceRow> out;
    for (const auto &[no, text] : ticked) {
        auto it = std::find_if(rows.cbegin(), rows.cend(), [no](const DeviceRow &r) { return r.no == no; });
        if (it == rows.cend())
            m_log.add(QStringLiteral("Cihaz bulunamadı:") + text);
        else
            out.append(*it);
    }
    return out;
}

void DeviceStepsWindow::runEnded(const QString &error)
{
    unsetCursor();
    m_devices->setEnabled(true);
    setStepEnabled(1, true);
    deviceTicked();
    if (!error.isEmpty())
        m_prompter.error(windowTitle(), error);
    Q_EMIT runFinished();
}

void DeviceStepsWindow::reject()
{
    if (isRunning()) {
        // Escape ends the device being worked on; the log operations stop.
        if (logOperationOf(m_runRole))
            m_job.cancel();
        else
            cancelCurrentDevice();
        return;
    }
    QDialog::reject();
}
