#include "punch/ui/CafeteriaMealsPage.h"

#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "punch/CafeteriaStore.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
const QString kCafeteriaMealsPageCaption = QStringLiteral("Yemekler");

QString clockText(int seconds)
{
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm"));
}

QDateEdit *dateEdit(QWidget *parent, const char *name)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

QTimeEdit *timeEdit(QWidget *parent, const char *name)
{
    auto *edit = new QTimeEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    return edit;
}
} // namespace

CafeteriaMealsPage::CafeteriaMealsPage(CafeteriaStore &store, Prompter &prompter, const Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_prompter(prompter)
    , m_clock(clock)
{
    m_cafeterias = new QListWidget(this);
    m_cafeterias->setObjectName(QStringLiteral("Yemekhaneler"));
    m_cafeterias->setMaximumWidth(220);

    m_meals = new QTableWidget(0, 6, this);
    m_meals->setObjectName(QStringLiteral("YemekGrid"));
    m_meals->setHorizontalHeaderLabels({QStringLiteral("No"), QStringLiteral("Yemek Adı"), QStringLiteral("İlk Gün"),
                                        QStringLiteral("Son Gün"), QStringLiteral("Başlangıç"), QStringLiteral("Bitiş")});
    m_meals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_meals->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_meals->setSelectionMode(QAbstractItemView::SingleSelection);
    m_meals->verticalHeader()->hide();
    m_meals->horizontalHeader()->setStretchLastSection(true);
    m_meals->setColumnWidth(1, 150);

    m_no = new QSpinBox(this);
    m_no->setObjectName(QStringLiteral("YemekNo"));
    m_no->setRange(1, 32767);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("YemekAdi"));
    m_name->setMaxLength(20);
    m_first = dateEdit(this, "IlkGun");
    m_last = dateEdit(this, "SonGun");
    m_start = timeEdit(this, "Baslangic");
    m_end = timeEdit(this, "Bitis");

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("No:"), m_no);
    form->addRow(QStringLiteral("Yemek Adı:"), m_name);
    auto *days = new QHBoxLayout;
    days->addWidget(m_first);
    days->addWidget(new QLabel(QStringLiteral("–"), this));
    days->addWidget(m_last);
    days->addStretch();
    form->addRow(QStringLiteral("Verildiği günler:"), days);
    auto *hours = new QHBoxLayout;
    hours->addWidget(m_start);
    hours->addWidget(new QLabel(QStringLiteral("–"), this));
    hours->addWidget(m_end);
    hours->addStretch();
    form->addRow(QStringLiteral("Saatler:"), hours);

    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    QPushButton *fresh = button("YeniYemek", QStringLiteral("Yeni"));
    QPushButton *save = button("KaydetYemek", QStringLiteral("Kaydet"));
    QPushButton *remove = button("SilYemek", QStringLiteral("Sil"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(fresh);
    buttons->addWidget(save);
    buttons->addWidget(remove);
    buttons->addStretch();

    auto *right = new QVBoxLayout;
    right->addWidget(m_meals, 1);
    right->addLayout(form);
    right->addLayout(buttons);
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Yemekhaneler (Tür YEMEKHANE olan cihazlar):"), this));
    left->addWidget(m_cafeterias, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    connect(m_cafeterias, &QListWidget::currentRowChanged, this, &CafeteriaMealsPage::showMeals);
    connect(m_meals, &QTableWidget::itemSelectionChanged, this, &CafeteriaMealsPage::mealChosen);
    connect(fresh, &QPushButton::clicked, this, &CafeteriaMealsPage::startNew);
    connect(save, &QPushButton::clicked, this, &CafeteriaMealsPage::save);
    connect(remove, &QPushButton::clicked, this, &CafeteriaMealsPage::removeCurrent);
}

void CafeteriaMealsPage::reload()
{
    const int row = std::max(0, m_cafeterias->currentRow());
    m_cafeterias->clear();
    try {
        for (const DeviceRow &d : m_store.cafeterias()) {
            auto *item = new QListWidgetItem(QStringLiteral("%1 ; ").arg(d.no) + d.isim.trimmed(), m_cafeterias);
            item->setData(Qt::UserRole, d.no);
        }
    } catch (const VeskError &e) {
        m_prompter.error(kCafeteriaMealsPageCaption, e.message());
    }
    if (m_cafeterias->count() == 0) {
        auto *none = new QListWidgetItem(QStringLiteral("Yemekhane cihazı tanımlı değil"), m_cafeterias);
        none->setFlags(Qt::NoItemFlags);
        showMeals();
        return;
    }
    m_cafeterias->setCurrentRow(std::min(row, m_cafeterias->count() - 1));
}

std::optional<qint64> CafeteriaMealsPage::cafeteria() const
{
    const QListWidgetItem *item = m_cafeterias->currentItem();
    if (!item || !item->data(Qt::UserRole).isValid())
        return std::nullopt;
    return item->data(Qt::UserRole).toLongLong();
}

void CafeteriaMealsPage::showMeals()
{
    m_shown.clear();
    if (const auto c = cafeteria()) {
        try {
            m_shown = m_store.meals(*c);
        } catch (const VeskError &e) {
            m_prompter.error(kCafeteriaMealsPageCaption, e.message());
        }
    }
    m_meals->setRowCount(int(m_shown.size()));
    for (int r = 0; r < m_shown.size(); ++r) {
        const MealWindow &m = m_shown[r];
        const QStringList cells{QString::number(m.no), m.name, m.first.toString(QStringLiteral("dd.MM.yyyy")),
                                m.last.toString(QStringLiteral("dd.MM.yyyy")), clockText(m.startSeconds),
                                clockText(m.endSeconds)};
        for (int c = 0; c < cells.size(); ++c)
            m_meals->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    if (m_shown.isEmpty())
        startNew();
    else
        m_meals->selectRow(0);
}

void CafeteriaMealsPage::mealChosen()
{
    const int row = m_meals->currentRow();
    // Clearing the selection for a new meal is no choice of a meal.
    if (row < 0 || row >= m_shown.size() || !m_meals->selectionModel()->isRowSelected(row))
        return;
    setForm(m_shown[row]);
    m_editing = m_shown[row].no;
}

void CafeteriaMealsPage::setForm(const MealWindow &meal)
{
    m_no->setValue(meal.no);
    m_name->setText(meal.name);
    m_first->setDate(meal.first);
    m_last->setDate(meal.last);
    m_start->setTime(QTime(0, 0).addSecs(meal.startSeconds));
    m_end->setTime(QTime(0, 0).addSecs(meal.endSeconds));
}

MealWindow CafeteriaMealsPage::formMeal() const
{
    MealWindow m;
    m.cafeteria = cafeteria().value_or(0);
    m.no = m_no->value();
    m.name = m_name->text();
    m.first = m_first->date();
    m.last = m_last->date();
    m.startSeconds = QTime(0, 0).secsTo(m_start->time());
    m.endSeconds = QTime(0, 0).secsTo(m_end->time());
    return m;
}

void CafeteriaMealsPage::startNew()
{
    m_meals->clearSelection();
    m_editing.reset();
    MealWindow fresh;
    for (const MealWindow &m : std::as_const(m_shown))
        fresh.no = std::max(fresh.no, m.no);
    fresh.no += 1;
    const QDate today = m_clock.today().toDateTime().date();
    fresh.first = QDate(today.year(), 1, 1);
    fresh.last = QDate(today.year(), 12, 31);
    fresh.startSeconds = 11 * 3600 + 30 * 60;
    fresh.endSeconds = 13 * 3600 + 30 * 60;
    setForm(fresh);
    m_name->setFocus();
}

bool CafeteriaMealsPage::save()
{
    if (!cafeteria()) {
        m_prompter.error(kCafeteriaMealsPageCaption, QStringLiteral("Önce bir yemekhane seçin; yemekhaneler cihaz tanımlarında Tür "
                                                  "YEMEKHANE olan cihazlardır."));
        return false;
    }
    const MealWindow meal = formMeal();
    try {
        m_store.saveMeal(meal, m_editing);
    } catch (const VeskError &e) {
        m_prompter.error(kCafeteriaMealsPageCaption, e.message());
        return false;
    }
    showMeals();
    for (int r = 0; r < m_shown.size(); ++r) {
        if (m_shown[r].no == meal.no)
            m_meals->selectRow(r);
    }
    Q_EMIT mealsChanged();
    return true;
}

void CafeteriaMealsPage::removeCurrent()
{
    const auto c = cafeteria();
    if (!c || !m_editing)
        return;
    if (m_prompter.question(QStringLiteral("Silme"),
                            QStringLiteral("%1 numaralı yemek silinsin mi?").arg(*m_editing),
                            Prompter::Yes | Prompter::No, Prompter::No, Prompter::Icon::Warning)
        != Prompter::Yes)
        return;
    try {
        m_store.deleteMeal(*c, *m_editing);
    } catch (const VeskError &e) {
        m_prompter.error(kCafeteriaMealsPageCaption, e.message());
        return;
    }
    showMeals();
    Q_EMIT mealsChanged();
}
