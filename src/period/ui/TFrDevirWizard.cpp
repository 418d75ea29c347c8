#include "period/ui/TFrDevirWizard.h"

#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "common/ui/JobWindowGuard.h"
#include "period/CarryOver.h"
#include "period/CarryOverMonths.h"
#include "settings/ProgramSettings.h"
#include "store/ApplicationBusy.h"
#include "store/Database.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QLabel *textLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
} // namespace

TFrDevirWizard::TFrDevirWizard(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                               std::function<void()> attempted, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_attempted(std::move(attempted))
{
    setObjectName(QStringLiteral("TFrDevirWizard"));
    setWindowTitle(QStringLiteral("Devir Sihirbazı"));
    setModal(true);
    buildUi();
    fillMonths(db);
    connect(&m_job, &BackgroundJob::ended, this, &TFrDevirWizard::stepEnded);
    (new JobWindowGuard(this, m_prompter, &m_job, [this] { return m_running; }))->showProgress(m_progressBar);
}

TFrDevirWizard::~TFrDevirWizard() = default;

QString TFrDevirWizard::pageOneText()
{
    return QStringLiteral("Devredilebilecek Aylar \nlistelenmiştir.\n\nEn üstten başlayarak\nsırayla devretmelisiniz.");
}

QString TFrDevirWizard::pageTwoText()
{
    return QStringLiteral("Sırasıyla personel, grup ve program ayarlarınız seçtiğiniz aya \ndevredilecektir.\n"
                          "Ardından personellerin geçiş bilgileri devredilecektir.\n"
                          "Devir işlemini gerçekleştirmek için İşleme Başla'ya, başka bir \n"
                          "ayı devretmek için ise Geri'ye tıklayın");
}

QString TFrDevirWizard::workingText()
{
    return QStringLiteral("İşlem yapılıyor...\r\n\r\nLütfen bekleyiniz...");
}

void TFrDevirWizard::buildUi()
{
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("Pages"));

    auto *first = new QWidget(m_pages);
    auto *firstLayout = new QHBoxLayout(first);
    firstLayout->addWidget(textLabel(pageOneText(), first), 1);
    m_monthList = new QListWidget(first);
    m_monthList->setObjectName(QStringLiteral("MonthList"));
    firstLayout->addWidget(m_monthList, 1);
    connect(m_monthList, &QListWidget::currentRowChanged, this, &TFrDevirWizard::monthChosen);
    m_pages->addWidget(first);

    auto *second = new QWidget(m_pages);
    auto *secondLayout = new QVBoxLayout(second);
    secondLayout->addWidget(textLabel(pageTwoText(), second));
    m_pages->addWidget(second);

    auto *third = new QWidget(m_pages);
    auto *thirdLayout = new QVBoxLayout(third);
    m_workText = textLabel(QString(), third);
    m_workText->setObjectName(QStringLiteral("WorkText"));
    thirdLayout->addWidget(m_workText, 1);
    m_progressBar = new QProgressBar(third);
    m_progressBar->setObjectName(QStringLiteral("Progress"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setVisible(false);
    thirdLayout->addWidget(m_progressBar);
    m_pages->addWidget(third);

    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(new QLabel(QStringLiteral("Durum :"), this));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Status"));
    statusRow->addWidget(m_status, 1);

    const auto button = [this](const QString &text, const QString &name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    m_back = button(QStringLiteral("Geri"), QStringLiteral("Geri"));
    m_next = button(QStringLiteral("İleri"), QStringLiteral("Ileri"));
    m_cancel = button(QStringLiteral("&Vazgeç"), QStringLiteral("Vazgec"));
    m_finish = button(QStringLiteral("Son"), QStringLiteral("Son"));
    m_help = button(QStringLiteral("&Yardım"), QStringLiteral("Yardim"));
    m_back->setEnabled(false);
    m_next->setEnabled(false);
    m_finish->setVisible(false);
    connect(m_back, &QPushButton::clicked, this, &TFrDevirWizard::back);
    connect(m_next, &QPushButton::clicked, this, &TFrDevirWizard::next);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_mayClose = true;
        QDialog::reject();
    });
    connect(m_finish, &QPushButton::clicked, this, [this] {
        m_mayClose = true;
        accept();
    });
    connect(m_help, &QPushButton::clicked, this, &TFrDevirWizard::openHelp);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {m_back, m_next, m_cancel, m_finish, m_help})
        buttons->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(statusRow);
    layout->addLayout(buttons);
    resize(560, 300);
}

void TFrDevirWizard::fillMonths(Database &db)
{
    try {
        m_months = CarryOverMonths::offered(db, m_clock.today().date());
    } catch (const VeskError &e) {
        m_prompter.error(TurkishLocale::applicationTitle(), e.message());
    }
    m_monthList->clear();
    for (const QDate &month : m_months)
        m_monthList->addItem(CarryOverMonths::lineText(month));
    if (m_months.isEmpty()) {
        auto *item = new QListWidgetItem(CarryOverMonths::emptyListText(), m_monthList);
        item->setFlags(Qt::NoItemFlags);
    }
    m_monthList->setCurrentRow(-1);
}

int TFrDevirWizard::page() const
{
    return m_pages->currentIndex() + 1;
}

QString TFrDevirWizard::monthLine() const
{
    return m_chosen >= 0 && m_chosen < m_months.size() ? CarryOverMonths::lineText(m_months.at(m_chosen)) : QString();
}

void TFrDevirWizard::monthChosen(int row)
{
    if (row < 0 || row >= m_months.size())
        return;
    m_chosen = row;
    m_settings.workingPeriodDate = m_months.at(row);
    m_status->setText(monthLine() + QStringLiteral("  seçildi"));
    // Months are closed from the oldest on.
    m_next->setEnabled(row == 0);
}

void TFrDevirWizard::next()
{
    if (page() == 1) {
        if (m_chosen != 0)
            return;
        m_pages->setCurrentIndex(1);
        m_status->setText(monthLine() + QStringLiteral("  devri"));
        m_back->setEnabled(true);
        m_next->setEnabled(true);
    } else if (page() == 2) {
        m_pages->setCurrentIndex(2);
        start();
    }
}

void TFrDevirWizard::back()
{
    if (page() == 2) {
        m_pages->setCurrentIndex(0);
        m_back->setEnabled(false);
        monthChosen(m_chosen);
    } else if (page() == 3 && !m_running) {
        m_pages->setCurrentIndex(1);
        m_status->setText(monthLine() + QStringLiteral("  devri"));
        m_next->setEnabled(true);
    }
}

void TFrDevirWizard::start()
{
    m_running = true;
    setCursor(Qt::WaitCursor);
    m_workText->setText(workingText());
    m_progressBar->setValue(0);
    m_progressBar->setVisible(true);
    setEnabled(false);
    m_busy = std::make_unique<ApplicationBusy::Scope>();
    m_carryOver = std::make_unique<CarryOver>(m_settings, m_months.at(m_chosen), m_clock);
    m_changing = false;
    m_backup = {};
    m_job.start([this, carryOver = m_carryOver.get()](Progress &progress) { m_backup = carryOver->backUp(progress); });
}

void TFrDevirWizard::stepEnded(const QString &error)
{
    if (m_changing)
        changeEnded(error);
    else
        backupEnded(error);
}

void TFrDevirWizard::backupEnded(const QString &error)
{
    if (!error.isEmpty() || m_backup.result == BackupResult::Failure) {
        m_prompter.warning(TurkishLocale::applicationTitle(),
                           CarryOver::backupFailedText(error.isEmpty() ? m_backup.message : error));
        finish(false);
        return;
    }
    std::optional<CarryOverPlan> plan;
    try {
        plan = m_carryOver->decide(m_prompter);
    } catch (const VeskError &e) {
        m_prompter.error(TurkishLocale::applicationTitle(), e.message());
    }
    if (!plan) {
        finish(false);
        return;
    }
    m_changing = true;
    m_job.start([carryOver = m_carryOver.get(), chosen = *plan](Progress &progress) {
        carryOver->execute(chosen, progress);
    });
}

void TFrDevirWizard::changeEnded(const QString &error)
{
    if (!error.isEmpty())
        m_prompter.error(TurkishLocale::applicationTitle(), error);
    finish(error.isEmpty());
}

void TFrDevirWizard::finish(bool completed)
{
    m_running = false;
    m_busy.reset();
    unsetCursor();
    setEnabled(true);
    m_progressBar->setVisible(false);
    m_status->setText(monthLine() + (completed ? CarryOver::completedSuffix() : CarryOver::notCompletedSuffix()));
    m_workText->clear();
    m_next->setEnabled(false);
    m_back->setEnabled(!completed);
    m_cancel->setEnabled(!completed);
    m_finish->setVisible(completed);
    if (m_attempted)
        m_attempted();
}

void TFrDevirWizard::openHelp()
{
    const QString file = m_settings.folder.helpFile();
    if (!QFileInfo(file).isFile() || !QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        m_prompter.warning(windowTitle(), QStringLiteral("Yardım dosyası açılamadı: %1\nYardım dosyasını program "
                                                         "klasörünün \"Help\" klasörüne kopyalayın.")
                                              .arg(file));
}

// Escape and the window manager's close are refused: only "&Vazgeç" and
// "Son" end the wizard.
void TFrDevirWizard::reject()
{
    if (m_mayClose && !m_running)
        QDialog::reject();
}

void TFrDevirWizard::closeEvent(QCloseEvent *event)
{
    if (m_mayClose && !m_running)
        QDialog::closeEvent(event);
    else
        event->ignore();
}
