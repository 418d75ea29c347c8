#include "punch/ui/CafeteriaPersonsPage.h"

#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "punch/PassStatus.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString kCafeteriaPersonsPageCaption = QStringLiteral("Yetkiler ve Krediler");

QTableWidget *table(QWidget *parent, const char *name, const QStringList &headers)
{
    auto *t = new QTableWidget(0, int(headers.size()), parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void fillRow(QTableWidget *t, int row, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c) {
        auto *item = new QTableWidgetItem(cells[c]);
        if (c == 0 || c == cells.size() - 1)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(row, c, item);
    }
}

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

CafeteriaPersonsPage::CafeteriaPersonsPage(CafeteriaStore &store, Prompter &prompter, const Clock &clock,
                                           QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_prompter(prompter)
{
    m_persons = table(this, "YemekPersonelGrid",
                      {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Yetki Türü"),
                       QStringLiteral("Kalan Kredi")});
    m_persons->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_persons->setColumnWidth(1, 170);

    m_person = new QLabel(this);
    m_person->setObjectName(QStringLiteral("SeciliKisi"));
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("YetkiTuru"));
    m_mode->addItems({QStringLiteral("Kredi (her yemek bir kredi)"), QStringLiteral("Limit (yemek başına sınır)")});
    m_entitlements = table(this, "YetkiGrid", {QStringLiteral("Yemek"), QStringLiteral("Limit")});
    m_entitlements->setSelectionMode(QAbstractItemView::SingleSelection);
    m_meal = new QComboBox(this);
    // Room for a meal's name, even while the list is still empty.
    m_meal->setMinimumContentsLength(14);
    m_meal->setObjectName(QStringLiteral("YetkiYemek"));
    m_limit = new QSpinBox(this);
    m_limit->setObjectName(QStringLiteral("YetkiLimit"));
    m_limit->setRange(0, CafeteriaStore::MaxCredit);
    m_limit->setValue(1);
    QPushButton *grant = button(this, "YetkiEkle", QStringLiteral("Ekle / Değiştir"));
    QPushButton *revoke = button(this, "YetkiKaldir", QStringLiteral("Kaldır"));
    auto *entitlementRow = new QHBoxLayout;
    entitlementRow->addWidget(m_meal, 1);
    entitlementRow->addWidget(new QLabel(QStringLiteral("Limit:"), this));
    entitlementRow->addWidget(m_limit);
    entitlementRow->addWidget(grant);
    entitlementRow->addWidget(revoke);
    auto *rights = new QGroupBox(QStringLiteral("Seçili kişinin yemek yetkileri"), this);
    auto *rightsLayout = new QVBoxLayout(rights);
    auto *modeForm = new QFormLayout;
    modeForm->addRow(QStringLiteral("Kişi:"), m_person);
    modeForm->addRow(QStringLiteral("Yetki türü:"), m_mode);
    rightsLayout->addLayout(modeForm);
    rightsLayout->addWidget(m_entitlements, 1);
    rightsLayout->addLayout(entitlementRow);

    m_amount = new QSpinBox(this);
    m_amount->setObjectName(QStringLiteral("KrediMiktar"));
    m_amount->setRange(0, CafeteriaStore::MaxCredit);
    m_amount->setValue(20);
    m_add = new QRadioButton(QStringLiteral("Kalan krediye ekle"), this);
    m_add->setObjectName(QStringLiteral("KrediEkle"));
    m_add->setChecked(true);
    m_set = new QRadioButton(QStringLiteral("Krediyi bu sayı yap"), this);
    m_set->setObjectName(QStringLiteral("KrediEsitle"));
    m_selection = new QLabel(this);
    QPushButton *load = button(this, "KrediYukle", QStringLiteral("Seçilenlere Yükle"));
    auto *credits = new QGroupBox(QStringLiteral("Kredi Yükle"), this);
    auto *creditsLayout = new QHBoxLayout(credits);
    creditsLayout->addWidget(m_amount);
    creditsLayout->addWidget(m_add);
    creditsLayout->addWidget(m_set);
    creditsLayout->addWidget(load);
    creditsLayout->addWidget(m_selection, 1);

    m_year = new QSpinBox(this);
    m_year->setObjectName(QStringLiteral("GecisYili"));
    m_year->setRange(1990, 2100);
    m_year->setValue(clock.today().toDateTime().date().year());
    m_passes = table(this, "YemekGecisGrid",
                     {QStringLiteral("Zaman"), QStringLiteral("Yemekhane"), QStringLiteral("Açıklama")});
    m_passes->setColumnWidth(0, 130);
    auto *passes = new QGroupBox(QStringLiteral("Seçili kişinin yemek geçişleri"), this);
    auto *passesLayout = new QVBoxLayout(passes);
    auto *yearRow = new QHBoxLayout;
    yearRow->addWidget(new QLabel(QStringLiteral("Yıl:"), this));
    yearRow->addWidget(m_year);
    yearRow->addStretch();
    passesLayout->addLayout(yearRow);
    passesLayout->addWidget(m_passes, 1);

    auto *right = new QVBoxLayout;
    right->addWidget(rights, 3);
    right->addWidget(passes, 2);
    auto *top = new QHBoxLayout;
    top->addWidget(m_persons, 3);
    top->addLayout(right, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(credits);

    connect(m_persons, &QTableWidget::itemSelectionChanged, this, &CafeteriaPersonsPage::personChosen);
    connect(m_mode, &QComboBox::currentIndexChanged, this, &CafeteriaPersonsPage::modeChosen);
    connect(grant, &QPushButton::clicked, this, &CafeteriaPersonsPage::addEntitlement);
    connect(revoke, &QPushButton::clicked, this, &CafeteriaPersonsPage::removeEntitlement);
    connect(load, &QPushButton::clicked, this, &CafeteriaPersonsPage::loadCredits);
    connect(m_year, &QSpinBox::valueChanged, this, &CafeteriaPersonsPage::showPasses);
}

void CafeteriaPersonsPage::reload()
{
    reloadMeals();
    showPersons();
}

void CafeteriaPersonsPage::reloadMeals()
{
    m_meal->clear();
    try {
        // Entitlements name a meal by number; one number may serve at several cafeterias.
        QMap<int, QStringList> names;
        for (const MealWindow &m : m_store.meals())
            names[m.no].append(QStringLiteral("%1 (yemekhane %2)").arg(m.name.trimmed()).arg(m.cafeteria));
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            m_meal->addItem(QStringLiteral("%1 ").arg(it.key()) + it.value().join(QStringLiteral(", ")), it.key());
    } catch (const VeskError &e) {
        m_prompter.error(kCafeteriaPersonsPageCaption, e.message());
    }
}

void CafeteriaPersonsPage::showPersons()
{
    const auto before = current();
    m_filling = true;
    try {
        m_rows = m_store.persons();
    } catch (const VeskError &e) {
        m_rows.clear();
        m_prompter.error(kCafeteriaPersonsPageCaption, e.message());
    }
    m_persons->setRowCount(int(m_rows.size()));
    int keep = 0;
    for (int r = 0; r < m_rows.size(); ++r) {
        const CafeteriaStore::Person &p = m_rows[r];
        fillRow(m_persons, r,
                {QString::number(p.no), p.name, p.limitMode ? QStringLiteral("Limit") : QStringLiteral("Kredi"),
                 QString::number(p.credit)});
        if (before && before->recordKey == p.recordKey)
            keep = r;
    }
    m_filling = false;
    if (!m_rows.isEmpty())
        m_persons->selectRow(keep);
    personChosen();
}

std::optional<CafeteriaStore::Person> CafeteriaPersonsPage::current() const
{
    const int row = m_persons->currentRow();
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows[row];
}

QList<qint64> CafeteriaPersonsPage::selectedKeys() const
{
    QList<qint64> keys;
    for (const QModelIndex &index : m_persons->selectionModel()->selectedRows())
        keys.append(m_rows.at(index.row()).recordKey);
    return keys;
}

void CafeteriaPersonsPage::personChosen()
{
    if (m_filling)
        return;
    m_selection->setText(QStringLiteral("%1 kişi seçili").arg(m_persons->selectionModel()->selectedRows().size()));
    const auto p = current();
    m_person->setText(p ? QStringLiteral("%1 %2").arg(p->no).arg(p->name) : QString());
    m_filling = true;
    m_mode->setCurrentIndex(p && p->limitMode ? 1 : 0);
    m_mode->setEnabled(p.has_value());
    m_filling = false;
    m_entitlements->setRowCount(0);
    if (p) {
        try {
            const QList<CafeteriaStore::Entitlement> rows = m_store.entitlements(p->recordKey);
            m_entitlements->setRowCount(int(rows.size()));
            for (int r = 0; r < rows.size(); ++r) {
                const int at = m_meal->findData(rows[r].meal);
                fillRow(m_entitlements, r,
                        {at >= 0 ? m_meal->itemText(at) : QStringLiteral("%1 (tanımsız yemek)").arg(rows[r].meal),
                         QString::number(rows[r].limit)});
                m_entitlements->item(r, 0)->setData(Qt::UserRole, rows[r].meal);
            }
        } catch (const VeskError &e) {
            m_prompter.error(kCafeteriaPersonsPageCaption, e.message());
        }
    }
    showPasses();
}

void CafeteriaPersonsPage::showPasses()
{
    m_passes->setRowCount(0);
    const auto p = current();
    if (!p)
        return;
    try {
        const QList<CafeteriaStore::MealPass> passes = m_store.mealPasses(p->recordKey, m_year->value());
        m_passes->setRowCount(int(passes.size()));
        for (int r = 0; r < passes.size(); ++r) {
            const CafeteriaStore::MealPass &pass = passes[r];
            m_passes->setItem(r, 0, new QTableWidgetItem(pass.time.toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
            m_passes->setItem(r, 1, new QTableWidgetItem(QString::number(pass.cafeteria)));
            m_passes->setItem(r, 2, new QTableWidgetItem(passStatusText(pass.status)));
        }
    } catch (const VeskError &e) {
        m_prompter.error(kCafeteriaPersonsPageCaption, e.message());
    }
}

void CafeteriaPersonsPage::modeChosen(int index)
{
    const auto p = current();
    if (m_filling || !p)
        return;
    try {
        m_store.setLimitMode(p->recordKey, index == 1);
    } catch (const VeskError &e) {
        m_prompter.error(kCafeteriaPersonsPageCaption, e.message());
    }
    showPersons();
}

void CafeteriaPersonsPage::addEntitlement()
{
    const auto p = current();
    if (!p)
        return;
    if (m_meal->currentIndex() < 0) {
        m_prompter.error(kCafeteriaPersonsPageCaption, QStringLiteral("Önce \"Yemekler\" sayfasında bir yemek tanımlayın."));
        return;
    }
    try {
        m_store.setEntitlement(p->recordKey, m_meal->currentData().toInt(), m_limit->value());
    } catch (const VeskError &e) {
        m_prompter.error(kCafeteriaPersonsPageCaption, e.message());
    }
    personChosen();
}

void CafeteriaPersonsPage::removeEntitlement()
{
    const auto p = current();
    const int row = m_entitlements->currentRow();
    if (!p || row < 0)
        return;
    try {
        m_store.removeEntitlement(p->recordKey, m_entitlements->item(row, 0)->data(Qt::UserRole).toInt());
    } catch (const VeskError &e) {
        m_prompter.error(kCafeteriaPersonsPageCaption, e.message());
    }
    personChosen();
}

void CafeteriaPersonsPage::loadCredits()
{
    const QList<qint64> keys = selectedKeys();
    if (keys.isEmpty()) {
        m_prompter.error(kCafeteriaPersonsPageCaption, QStringLiteral("Kredi yüklenecek kişileri listeden seçin (Ctrl veya Shift ile "
                                                  "birden çok kişi seçilebilir)."));
        return;
    }
    const bool add = m_add->isChecked();
    const int amount = m_amount->value();
    const QString what = add ? QStringLiteral("%1 kişinin kalan kredisine %2 eklensin mi?")
                             : QStringLiteral("%1 kişinin kredisi %2 yapılsın mı?");
    if (m_prompter.question(QStringLiteral("Kredi Yükle"), what.arg(keys.size()).arg(amount), Prompter::Yes | Prompter::No,
                            Prompter::No)
        != Prompter::Yes)
        return;
    try {
        const int written = m_store.loadCredits(keys, add ? CafeteriaStore::CreditLoad::Add : CafeteriaStore::CreditLoad::Set,
                                                amount);
        m_prompter.information(QStringLiteral("Kredi Yükle"), QStringLiteral("%1 kişinin kredisi yüklendi.").arg(written));
    } catch (const VeskError &e) {
        m_prompter.error(QStringLiteral("Kredi Yükle"), e.message());
        return;
    }
    // The same persons stay selected, so a load can be checked at a glance.
    const QList<QModelIndex> selected = m_persons->selectionModel()->selectedRows();
    showPersons();
    m_filling = true;
    m_persons->clearSelection();
    for (const QModelIndex &index : selected)
        m_persons->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_filling = false;
    personChosen();
}
