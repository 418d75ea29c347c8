#include "backup/ui/TFrYedekSec.h"

#include "settings/ProgramSettings.h"
#include "common/ui/FolderChooser.h"
#include "common/TurkishLocale.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>

namespace {
constexpr int Daily = 1;
constexpr int Weekly = 2;
constexpr int Monthly = 4;
} // namespace

TFrYedekSec::TFrYedekSec(ProgramSettings &settings, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_active(new QCheckBox(QStringLiteral("Yedek alma aktif"), this))
    , m_daily(new QRadioButton(QStringLiteral("Her gün:"), this))
    , m_weekly(new QRadioButton(QStringLiteral("Her hafta :"), this))
    , m_monthly(new QRadioButton(QStringLiteral("Her ay :"), this))
    , m_timeLabel(new QLabel(QStringLiteral("Saat :"), this))
    , m_time(new QTimeEdit(this))
    , m_weekdayLabel(new QLabel(QStringLiteral("Haftanın Günü :"), this))
    , m_weekday(new QComboBox(this))
    , m_monthDayLabel(new QLabel(QStringLiteral("Ayın Günü :"), this))
    , m_monthDay(new QComboBox(this))
    , m_ask(new QCheckBox(QStringLiteral("Yedek almaya başlamadan önce sor"), this))
    , m_lastBackup(new QLabel(this))
    , m_target(new QLineEdit(this))
    , m_ok(new QPushButton(QStringLiteral("Tamam"), this))
{
    setWindowTitle(QStringLiteral("Veri Yedekleme"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    for (int weekday : {7, 1, 2, 3, 4, 5, 6}) // Pazar first
        m_weekday->addItem(TurkishLocale::dayName(weekday));
    for (int day = 1; day <= 31; ++day)
        m_monthDay->addItem(QString::number(day));
    auto *choices = new QButtonGroup(this);
    for (QRadioButton *choice : {m_daily, m_weekly, m_monthly})
        choices->addButton(choice);

    auto *settingsPage = new QWidget;
    auto *grid = new QGridLayout(settingsPage);
    grid->addWidget(m_active, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Yedekleme zamanını seçiniz"), settingsPage), 1, 0, 1, 3);
    grid->addWidget(m_daily, 2, 0);
    grid->addWidget(m_timeLabel, 2, 1);
    grid->addWidget(m_time, 2, 2);
    grid->addWidget(m_weekly, 3, 0);
    grid->addWidget(m_weekdayLabel, 3, 1);
    grid->addWidget(m_weekday, 3, 2);
    grid->addWidget(m_monthly, 4, 0);
    grid->addWidget(m_monthDayLabel, 4, 1);
    grid->addWidget(m_monthDay, 4, 2);
    grid->addWidget(m_ask, 5, 0, 1, 3);
    auto *last = new QHBoxLayout;
    last->addWidget(new QLabel(QStringLiteral("Son yedek tarihi:"), settingsPage));
    last->addWidget(m_lastBackup, 1);
    grid->addLayout(last, 6, 0, 1, 3);

    auto *targetPage = new QWidget;
    auto *target = new QGridLayout(targetPage);
    auto *browse = new QToolButton(targetPage);
    browse->setText(QStringLiteral("..."));
    target->addWidget(new QLabel(QStringLiteral("      Yedeklenen verilerinizin kopyalanacağı dizini seçiniz."), targetPage),
                      0, 0, 1, 2);
    target->addWidget(m_target, 1, 0);
    target->addWidget(browse, 1, 1);
    target->setRowStretch(2, 1);

    auto *tabs = new QTabWidget(this);
    tabs->addTab(settingsPage, QStringLiteral("Ayarlar"));
    tabs->addTab(targetPage, QStringLiteral("Hedef"));
    auto *cancel = new QPushButton(QStringLiteral("İptal"), this);
    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);

    connect(m_active, &QCheckBox::toggled, this, &TFrYedekSec::updateEnabled);
    for (QRadioButton *choice : {m_daily, m_weekly, m_monthly})
        connect(choice, &QRadioButton::toggled, this, &TFrYedekSec::updateEnabled);
    connect(browse, &QToolButton::clicked, this, &TFrYedekSec::chooseTarget);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        store();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    fill();
}

void TFrYedekSec::fill()
{
    m_active->setChecked(m_settings.yedekAktif != 0);
    m_ask->setChecked(m_settings.sor != 0);
    if (m_settings.yedekTuru & Daily)
        m_daily->setChecked(true);
    else if (m_settings.yedekTuru & Weekly)
        m_weekly->setChecked(true);
    else if (m_settings.yedekTuru & Monthly)
        m_monthly->setChecked(true);
    else
        m_daily->setChecked(true);
    m_time->setTime(m_settings.saat.isValid() ? m_settings.saat : QTime(8, 0));
    m_weekday->setCurrentIndex(qBound(0, m_settings.haftaGunu, 6));
    m_monthDay->setCurrentIndex(qBound(0, m_settings.ayGunu, 30));
    m_lastBackup->setText(TurkishLocale::formatDateTime(m_settings.sonYedek));
    m_target->setText(m_settings.medyaPath);
    updateEnabled();
}

void TFrYedekSec::updateEnabled()
{
    const bool active = m_active->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{m_daily, m_weekly, m_monthly, m_ask})
        w->setEnabled(active);
    for (auto [choice, label, field] : {std::tuple<QRadioButton *, QLabel *, QWidget *>{m_daily, m_timeLabel, m_time},
                                        {m_weekly, m_weekdayLabel, m_weekday},
                                        {m_monthly, m_monthDayLabel, m_monthDay}}) {
        label->setEnabled(active && choice->isChecked());
        field->setEnabled(active && choice->isChecked());
    }
}

void TFrYedekSec::store()
{
    m_settings.yedekAktif = m_active->isChecked() ? 1 : 0;
    m_settings.sor = m_ask->isChecked() ? 1 : 0;
    m_settings.yedekTuru = (m_daily->isChecked() ? Daily : 0) | (m_weekly->isChecked() ? Weekly : 0)
        | (m_monthly->isChecked() ? Monthly : 0);
    m_settings.saat = QTime(m_time->time().hour(), m_time->time().minute());
    m_settings.haftaGunu = m_weekday->currentIndex();
    m_settings.ayGunu = m_monthDay->currentIndex();
    m_settings.medyaPath = ProgramFolder::withTrailingSlash(m_target->text().trimmed());
}

void TFrYedekSec::chooseTarget()
{
    const QString folder = FolderChooser::choose(m_prompter, windowTitle(), m_target->text(), QStringLiteral("Yedek"));
    if (!folder.isEmpty())
        m_target->setText(folder);
}
