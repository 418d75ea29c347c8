/*
 * Dialog that stores the current timesheet results under a chosen month and year. refresh shows
 * the report range from the settings, and reads the person count and the already saved months
 * through PeriodSave. save passes the chosen year and month to PeriodSave::save and then
 * refreshes, so a newly saved month appears in the list. Kaydet stays disabled until a month is
 * picked and the year is above zero.
 */
#include "timesheet/ui/TFrKaydet.h"

#include "settings/ProgramSettings.h"
#include "common/ui/SlotGuard.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "timesheet/PeriodSave.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrKaydet::TFrKaydet(Database &db, const ProgramSettings &settings, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_settings(settings)
    , m_prompter(prompter)
{
    setWindowTitle(PeriodSave::caption());

    m_list = new QTreeWidget(this);
    m_list->setHeaderLabels({QStringLiteral("Yıl"), QStringLiteral("Ay")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setStretchLastSection(true);
    auto *listBox = new QGroupBox(QStringLiteral("Puantaj Listesi"), this);
    auto *listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(m_list);

    auto *runBox = new QGroupBox(QStringLiteral("Puantaj  "), this);
    auto *runLayout = new QFormLayout(runBox);
    m_start = new QLabel(runBox);
    m_end = new QLabel(runBox);
    m_count = new QLabel(runBox);
    runLayout->addRow(QStringLiteral("Başlangıç : "), m_start);
    runLayout->addRow(QStringLiteral("Bitiş : "), m_end);
    runLayout->addRow(QStringLiteral("Personel Sayısı :"), m_count);

    auto *periodBox = new QGroupBox(QStringLiteral("Puantaj dönemi : "), this);
    auto *periodLayout = new QHBoxLayout(periodBox);
    m_month = new QComboBox(periodBox);
    // Item data holds the month number 1–12, which save reads instead of the combo index.
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(TurkishLocale::monthName(month), month);
    // Starts with no month chosen; index -1 keeps Kaydet disabled.
    m_month->setCurrentIndex(-1);
    m_year = new QSpinBox(periodBox);
    // The box accepts 0, but updateSaveEnabled treats year 0 as not chosen.
    m_year->setRange(0, 9999);
    periodLayout->addWidget(m_month);
    periodLayout->addWidget(m_year);

    m_save = new QPushButton(QStringLiteral("Kaydet"), this);

    auto *right = new QVBoxLayout;
    right->addWidget(runBox);
    right->addWidget(periodBox);
    right->addStretch();
    right->addWidget(m_save, 0, Qt::AlignRight);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(listBox);
    layout->addLayout(right);

    connect(m_month, &QComboBox::currentIndexChanged, this, &TFrKaydet::updateSaveEnabled);
    connect(m_year, &QSpinBox::valueChanged, this, &TFrKaydet::updateSaveEnabled);
    connect(m_save, &QPushButton::clicked, this, &TFrKaydet::save);

    // The signals are already connected, so setting the year also triggers updateSaveEnabled.
    m_year->setValue(QDate::currentDate().year());
    refresh();
    updateSaveEnabled();
}

void TFrKaydet::refresh()
{
    // The date labels and the cleared list are set outside the guarded block, so they are updated
    // even if the block stops partway.
    m_start->setText(TurkishLocale::formatDate(m_settings.rapBaslangic));
    m_end->setText(TurkishLocale::formatDate(m_settings.rapBitis));
    m_list->clear();
    SlotGuard::run(m_prompter, PeriodSave::caption(), [this] {
        PeriodSave periodSave(m_db, m_settings.tableNames);
        m_count->setText(QString::number(periodSave.personCount()));
        for (const PeriodSave::SavedMonth &m : periodSave.savedMonths())
            new QTreeWidgetItem(m_list, {QString::number(m.year), TurkishLocale::monthName(m.month)});
    });
}

void TFrKaydet::updateSaveEnabled()
{
    // Both a month (index ≥ 0) and a positive year are required.
    m_save->setEnabled(m_month->currentIndex() >= 0 && m_year->value() > 0);
}

void TFrKaydet::save()
{
    const int month = m_month->currentData().toInt();
    try {
        PeriodSave(m_db, m_settings.tableNames).save(m_year->value(), month, m_prompter);
    } catch (const VeskError &e) {
        m_prompter.error(PeriodSave::caption(), e.message());
    }
    // Runs after a save and after a reported failure alike, so the list reflects what is stored.
    refresh();
}
