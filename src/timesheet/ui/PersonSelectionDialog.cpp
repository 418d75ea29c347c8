/*
 * Two-list picker for the selection list. The left grid shows the candidates that
 * PersonSelectionList::candidates returns for the search text; the right grid mirrors m_chosen,
 * which starts as the stored rows. Adding copies candidates into m_chosen with otosira set to 0,
 * which marks them as new. Removing a stored row queues its otosira in m_removed. Nothing is
 * stored until applyChanges passes the removals and the new rows to PersonSelectionList::apply and
 * reloads. Each grid is rebuilt from its list in order, so grid row i always matches list entry i.
 */
#include "timesheet/ui/PersonSelectionDialog.h"

#include "common/Prompter.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Flat grid shared by both sides; rows have no children, so no expand decoration is drawn.
QTreeWidget *newPersonGrid(const QStringList &headers, QWidget *parent)
{
    auto *grid = new QTreeWidget(parent);
    grid->setHeaderLabels(headers);
    grid->setRootIsDecorated(false);
    grid->setUniformRowHeights(true);
    return grid;
}

// `no` is a double; printing it with zero decimals shows 1234.0 as "1234".
QString numberText(double no)
{
    return QString::number(no, 'f', 0);
}
} // namespace

PersonSelectionDialog::PersonSelectionDialog(Database &db, const PeriodTableNames &names, Prompter &prompter,
                                             QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_names(names)
    , m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("Personel Seçimi"));

    m_search = new QLineEdit(this);
    m_persons = newPersonGrid({QStringLiteral("No"), QStringLiteral("Adı"), QStringLiteral("Soyadı")}, this);
    m_persons->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_selected = newPersonGrid({QStringLiteral("Sicil No"), QStringLiteral("Adı"), QStringLiteral("Soyadı")}, this);

    m_add = new QPushButton(QStringLiteral(">"), this);
    m_add->setToolTip(QStringLiteral("Seçilenleri Al"));
    m_remove = new QPushButton(QStringLiteral("<"), this);
    m_remove->setToolTip(QStringLiteral("Seçileni sil"));
    m_addAll = new QPushButton(QStringLiteral(">>"), this);
    m_addAll->setToolTip(QStringLiteral("Tümünü al"));

    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);

    auto *left = new QVBoxLayout;
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Aranan metin :"), this));
    searchRow->addWidget(m_search);
    left->addLayout(searchRow);
    left->addWidget(m_persons);
    auto *middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(m_add);
    middle->addWidget(m_remove);
    middle->addWidget(m_addAll);
    middle->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Seçilen Personeller :"), this));
    right->addWidget(m_selected);
    auto *grids = new QHBoxLayout;
    grids->addLayout(left, 3);
    grids->addLayout(middle);
    grids->addLayout(right, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grids);
    layout->addWidget(buttons);

    connect(m_search, &QLineEdit::textChanged, this, &PersonSelectionDialog::search);
    connect(m_add, &QPushButton::clicked, this, &PersonSelectionDialog::addMarked);
    connect(m_persons, &QTreeWidget::itemDoubleClicked, this, &PersonSelectionDialog::addMarked);
    connect(m_addAll, &QPushButton::clicked, this, &PersonSelectionDialog::addAll);
    connect(m_remove, &QPushButton::clicked, this, &PersonSelectionDialog::removeCurrent);
    connect(m_selected, &QTreeWidget::itemDoubleClicked, this, &PersonSelectionDialog::removeCurrent);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Stored rows are loaded first; rows added later are appended after them, as the field comment
    // expects.
    m_chosen = PersonSelectionList(m_db).rows();
    showSelected();
    search();
}

void PersonSelectionDialog::search()
{
    // Runs on every text change. The candidate list is replaced as a whole and the grid rebuilt
    // from it, so addMarked can map grid rows to m_candidates by index.
    m_candidates = PersonSelectionList::candidates(m_db, m_names, m_search->text());
    m_persons->clear();
    for (const PersonSelectionList::Person &p : m_candidates)
        new QTreeWidgetItem(m_persons, {numberText(p.no), p.isim, p.soyad});
    // Makes the first row current with NoUpdate, so nothing is marked; ">" adds nothing until the
    // user selects rows.
    if (m_persons->topLevelItemCount() > 0)
        m_persons->setCurrentItem(m_persons->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
}

void PersonSelectionDialog::addMarked()
{
    QList<PersonSelectionList::Person> marked;
    for (int i = 0; i < m_persons->topLevelItemCount(); ++i)
        if (m_persons->topLevelItem(i)->isSelected())
            marked.append(m_candidates.at(i));
    add(marked);
}

void PersonSelectionDialog::addAll()
{
    // Nothing to add, so the confirmation question is not asked.
    if (m_candidates.isEmpty())
        return;
    // No is the default answer, so pressing Enter does not take the whole list.
    const Prompter::Button answer = m_prompter.question(
        QStringLiteral("Seç"), QStringLiteral("Sol taraftaki personellerin tamamını almak istediğinizden emin misiniz ?"),
        Prompter::Yes | Prompter::No, Prompter::No);
    if (answer == Prompter::Yes)
        add(m_candidates);
}

void PersonSelectionDialog::add(const QList<PersonSelectionList::Person> &persons)
{
    // Taken by value so that otosira can be cleared without changing m_candidates.
    for (PersonSelectionList::Person p : persons) {
        // Duplicates are matched by `no`. A person already chosen, whether stored or added this
        // session, is skipped, so adding twice is harmless.
        const bool listed = std::any_of(m_chosen.begin(), m_chosen.end(),
                                        [&p](const PersonSelectionList::Person &c) { return c.no == p.no; });
        if (listed)
            continue;
        // otosira 0 marks a row not yet stored: applyChanges inserts these, and removeCurrent does
        // not queue them for deletion.
        p.otosira = 0;
        m_chosen.append(p);
    }
    showSelected();
}

void PersonSelectionDialog::removeCurrent()
{
    // With no current item the index is -1 and nothing happens.
    const int row = m_selected->indexOfTopLevelItem(m_selected->currentItem());
    if (row < 0)
        return;
    // A row added in this session has no stored id, so dropping it from m_chosen is enough.
    if (m_chosen.at(row).otosira > 0)
        m_removed.append(m_chosen.at(row).otosira);
    m_chosen.removeAt(row);
    showSelected();
}

void PersonSelectionDialog::showSelected()
{
    m_selected->clear();
    for (const PersonSelectionList::Person &p : m_chosen)
        new QTreeWidgetItem(m_selected, {p.sicilNo, p.isim, p.soyad});
    // After every rebuild the first row becomes current, so the next "<" removes the first row.
    if (m_selected->topLevelItemCount() > 0)
        m_selected->setCurrentItem(m_selected->topLevelItem(0));
}

// Applies the changes, clears the queued removals, then reloads from storage. Reloading gives
// newly stored rows their otosira, so a second call does not insert them again.
void PersonSelectionDialog::applyChanges()
{
    QList<PersonSelectionList::Person> added;
    for (const PersonSelectionList::Person &p : m_chosen)
        if (p.otosira == 0)
            added.append(p);
    PersonSelectionList(m_db).apply(m_removed, added);
    m_removed.clear();
    m_chosen = PersonSelectionList(m_db).rows();
    showSelected();
}
