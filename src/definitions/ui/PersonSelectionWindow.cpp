#include "definitions/ui/PersonSelectionWindow.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "definitions/PersonColumns.h"
#include "definitions/ui/GridKeyForwarder.h"
#include "definitions/ui/PersonGrid.h"
#include "settings/ProgramSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString PersonSelectionWindowCaption = QStringLiteral("Seç");
}

PersonSelectionWindow::PersonSelectionWindow(Database &db, ProgramSettings &settings, Prompter &prompter,
                                             const QString &table, PersonSearch::Scope scope, Timing timing,
                                             QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_table(db, table)
    , m_scope(scope)
    , m_timing(timing)
    , m_search(new QLineEdit(this))
    , m_order(new QComboBox(this))
    , m_persons(PersonGrid::create(this))
    , m_selected(PersonGrid::create(this))
    , m_add(new QPushButton(QStringLiteral(">"), this))
    , m_remove(new QPushButton(QStringLiteral("<"), this))
    , m_addAll(new QPushButton(QStringLiteral(">>"), this))
    , m_ok(new QPushButton(QStringLiteral("Tamam"), this))
    , m_cancel(new QPushButton(QStringLiteral("Vazgeç"), this))
    , m_clear(new QPushButton(QStringLiteral("&Temizle"), this))
    , m_criteria(new QCheckBox(QStringLiteral("Seçim Kriteri Raporda Görünsün"), this))
    , m_menu(new QMenu(this))
{
    setWindowTitle(QStringLiteral("Personel Seçimi"));
    m_search->setObjectName(QStringLiteral("EdtAranan"));
    m_order->setObjectName(QStringLiteral("CmbSiralama"));
    m_persons->setObjectName(QStringLiteral("GrdPersonel"));
    m_selected->setObjectName(QStringLiteral("GrdSecilen"));
    m_persons->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_persons->setContextMenuPolicy(Qt::CustomContextMenu);
    m_selected->setHeaderLabels({QStringLiteral("Sicil No"), QStringLiteral("Adı"), QStringLiteral("Soyadı")});
    m_add->setToolTip(QStringLiteral("Seçilenleri Al"));
    m_remove->setToolTip(QStringLiteral("Seçileni sil"));
    m_addAll->setToolTip(QStringLiteral("Tümünü al"));
    m_criteria->setToolTip(QStringLiteral("Departman, Alt Departman, Mesailer, Doğum Yeri, Cinsiyet, Medeni Hal, "
                                          "Uyruk ve Kan Grubu için gerçerlidir."));
    m_criteria->setObjectName(QStringLiteral("ChkSecimKriteri"));
    m_clear->setObjectName(QStringLiteral("BtnTemizle"));
    m_order->addItems(PersonColumns::sortedLabels());
    new GridKeyForwarder(m_search, m_persons);

    m_takeSame = m_menu->addAction(QString());
    m_takeSame->setObjectName(QStringLiteral("Aktar"));
    m_takeAll = m_menu->addAction(QStringLiteral("Tümünü Al"));

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Aranan metin :"), this));
    searchRow->addWidget(m_search, 1);
    auto *orderRow = new QHBoxLayout;
    orderRow->addWidget(new QLabel(QStringLiteral("Sıralama Ölçütü :"), this));
    orderRow->addWidget(m_order, 1);
    auto *left = new QVBoxLayout;
    left->addLayout(searchRow);
    left->addLayout(orderRow);
    left->addWidget(m_persons, 1);
    auto *middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton *b : {m_add, m_remove, m_addAll}) {
        b->setFixedWidth(40);
        middle->addWidget(b);
    }
    middle->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Seçilen Personeller :"), this));
    right->addWidget(m_selected, 1);
    auto *grids = new QHBoxLayout;
    grids->addLayout(left, 3);
    grids->addLayout(middle);
    grids->addLayout(right, 2);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_criteria);
    bottom->addStretch();
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);
    bottom->addWidget(m_clear);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grids, 1);
    layout->addLayout(bottom);
    resize(900, 520);

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &PersonSelectionWindow::search);
    connect(m_search, &QLineEdit::textChanged, this, &PersonSelectionWindow::textChanged);
    connect(m_order, &QComboBox::currentIndexChanged, this, &PersonSelectionWindow::search);
    connect(m_add, &QPushButton::clicked, this, &PersonSelectionWindow::addMarked);
    connect(m_persons, &QTreeWidget::itemDoubleClicked, this, &PersonSelectionWindow::addMarked);
    connect(m_addAll, &QPushButton::clicked, this, &PersonSelectionWindow::addAll);
    connect(m_takeAll, &QAction::triggered, this, &PersonSelectionWindow::addAll);
    connect(m_takeSame, &QAction::triggered, this, &PersonSelectionWindow::addSameValue);
    connect(m_remove, &QPushButton::clicked, this, &PersonSelectionWindow::removeCurrent);
    connect(m_selected, &QTreeWidget::itemDoubleClicked, this, &PersonSelectionWindow::removeCurrent);
    connect(m_clear, &QPushButton::clicked, this, &PersonSelectionWindow::clearAll);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_criteria, &QCheckBox::toggled, this, [this](bool on) { m_settings.secimiGoster = on; });
    connect(m_persons, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (QMenu *menu = personMenu())
            menu->popup(m_persons->viewport()->mapToGlobal(at));
    });

    m_criteria->setChecked(m_settings.secimiGoster);
    {
        // The windows build this dialog afresh each time; the text is kept for the run.
        const QSignalBlocker quiet(m_search);
        m_search->setText(lastSearchTexts().value(table));
    }
    m_tableName = table;
    reload();
}

QHash<QString, QString> &PersonSelectionWindow::lastSearchTexts()
{
    static QHash<QString, QString> texts;
    return texts;
}

void PersonSelectionWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_criteria->setChecked(m_settings.secimiGoster);
    if (!m_searchedOnce)
        search();
    m_search->setFocus();
}

void PersonSelectionWindow::done(int result)
{
    m_timer.stop();
    lastSearchTexts().insert(m_tableName, m_search->text());
    if (m_selected->topLevelItemCount() > 0)
        m_selected->setCurrentItem(m_selected->topLevelItem(0));
    QDialog::done(result);
}

QString PersonSelectionWindow::orderField() const
{
    const QString field = PersonColumns::fieldOf(m_order->currentText());
    return field.isEmpty() ? QStringLiteral("ADISOYADI") : field;
}

void PersonSelectionWindow::textChanged()
{
    if (m_timing == Timing::Immediate) {
        search();
        return;
    }
    m_timer.start(m_searchedOnce ? 701 : 1);
}

void PersonSelectionWindow::search()
{
    m_searchedOnce = true;
    try {
        PersonSearch query(m_db, m_settings.tableNames, m_scope);
        query.setColumn(orderField());
        query.setThenBy(QStringLiteral("SICILNO"));
        m_rows = query.run(m_search->text());
    } catch (const VeskError &e) {
        m_rows.clear();
        m_prompter.error(windowTitle(), e.message());
    }
    PersonGrid::fill(m_persons, m_rows, orderField());
}

void PersonSelectionWindow::addMarked()
{
    QList<int> rows;
    for (int i = 0; i < m_persons->topLevelItemCount(); ++i)
        if (m_persons->topLevelItem(i)->isSelected())
            rows.append(i);
    addRows(rows);
}

void PersonSelectionWindow::addAll()
{
    if (m_rows.isEmpty())
        return;
    if (m_prompter.question(PersonSelectionWindowCaption,
                            QStringLiteral("Sol taraftaki personellerin tamamını almak istediğinizden emin misiniz ?"),
                            Prompter::Yes | Prompter::No, Prompter::No)
        != Prompter::Yes)
        return;
    QList<int> rows;
    for (int i = 0; i < m_rows.size(); ++i)
        rows.append(i);
    addRows(rows);
}

QMenu *PersonSelectionWindow::personMenu()
{
    const int row = m_persons->indexOfTopLevelItem(m_persons->currentItem());
    if (m_rows.isEmpty() || row < 0)
        return nullptr;
    QString value = PersonGrid::text(m_rows.at(row), orderField());
    if (value.isEmpty())
        value = QStringLiteral("Boş");
    m_takeSame->setText(m_order->currentText() + QStringLiteral(" = '") + value + QStringLiteral("' olanları seç."));
    return m_menu;
}

void PersonSelectionWindow::addSameValue()
{
    const int current = m_persons->indexOfTopLevelItem(m_persons->currentItem());
    if (current < 0 || current >= m_rows.size())
        return;
    const QString field = orderField();
    const QString value = PersonGrid::text(m_rows.at(current), field);
    int first = current;
    while (first > 0 && PersonGrid::text(m_rows.at(first - 1), field) == value)
        --first;
    int last = current;
    while (last + 1 < m_rows.size() && PersonGrid::text(m_rows.at(last + 1), field) == value)
        ++last;
    QList<int> rows;
    for (int i = first; i <= last; ++i)
        rows.append(i);
    addRows(rows);
}

void PersonSelectionWindow::addRows(const QList<int> &rows)
{
    const QString label = m_order->currentText();
    const bool criterion = PersonColumns::isCriterion(label);
    for (int i : rows) {
        const QSqlRecord &person = m_rows.at(i);
        SelectionTable::Row r;
        r.kayitNo = person.value(QStringLiteral("KAYITNO")).toLongLong();
        r.no = person.value(QStringLiteral("NO")).toDouble();
        const bool listed = std::any_of(m_chosen.cbegin(), m_chosen.cend(),
                                        [&r](const SelectionTable::Row &c) { return c.no == r.no; });
        if (listed)
            continue;
        r.isim = person.value(QStringLiteral("ISIM")).toString();
        r.soyad = person.value(QStringLiteral("SOYAD")).toString();
        r.sicilNo = person.value(QStringLiteral("SICILNO")).toString();
        if (criterion) {
            r.secilen = PersonGrid::text(person, orderField());
            r.secilenSaha = label;
        }
        m_chosen.append(r);
    }
    showSelected();
}

void PersonSelectionWindow::removeCurrent()
{
    const int row = m_selected->indexOfTopLevelItem(m_selected->currentItem());
    if (row < 0)
        return;
    if (m_chosen.at(row).otosira > 0)
        m_removed.append(m_chosen.at(row).otosira);
    m_chosen.removeAt(row);
    showSelected();
}

void PersonSelectionWindow::clearAll()
{
    if (m_prompter.question(PersonSelectionWindowCaption, QStringLiteral("Yaptığınız seçimleri silmek istediğinizden emin misiniz?"),
                            Prompter::Yes | Prompter::No, Prompter::No)
        != Prompter::Yes)
        return;
    try {
        m_table.clear();
    } catch (const VeskError &e) {
        m_prompter.error(windowTitle(), e.message());
    }
    reload();
}

void PersonSelectionWindow::showSelected()
{
    const int current = qMax(0, m_selected->indexOfTopLevelItem(m_selected->currentItem()));
    m_selected->clear();
    for (const SelectionTable::Row &r : std::as_const(m_chosen))
        new QTreeWidgetItem(m_selected, {r.sicilNo, r.isim, r.soyad});
    if (m_selected->topLevelItemCount() > 0)
        m_selected->setCurrentItem(m_selected->topLevelItem(qMin(current, m_selected->topLevelItemCount() - 1)));
}

void PersonSelectionWindow::reload()
{
    m_removed.clear();
    try {
        m_chosen = m_table.rows();
    } catch (const VeskError &e) {
        m_chosen.clear();
        m_prompter.error(windowTitle(), e.message());
    }
    showSelected();
}

void PersonSelectionWindow::applyChanges()
{
    QList<SelectionTable::Row> added;
    for (const SelectionTable::Row &r : std::as_const(m_chosen))
        if (r.otosira == 0)
            added.append(r);
    m_table.apply(m_removed, added);
    reload();
}

void PersonSelectionWindow::discardChanges()
{
    reload();
}
