#include "definitions/ui/LeavePanel.h"

#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "common/ui/CodeComboBox.h"
#include "definitions/CodeTableSearch.h"
#include "definitions/LeaveEntry.h"
#include "definitions/TypedMoment.h"
#include "definitions/ui/LeaveGrid.h"
#include "definitions/ui/PostKeyFilter.h"
#include "definitions/ui/PersonnelPickLists.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
const QString Mask = QStringLiteral("99.99.9999 99:99;_");

QString timeText(Moment m)
{
    return m.isEmpty() ? QString() : TurkishLocale::formatDate(m) + QLatin1Char(' ') + TurkishLocale::formatTime(m);
}

QLineEdit *timeEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setInputMask(Mask);
    edit->setMinimumWidth(120);
    return edit;
}

std::optional<Moment> readTime(QLineEdit *edit, QString *problem)
{
    return TypedMoment::read(edit->text(), problem);
}
} // namespace

LeavePanel::LeavePanel(Database &db, const PeriodTableNames &names, Prompter &prompter, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_names(names)
    , m_prompter(prompter)
    , m_grid(new LeaveGrid(this))
    , m_model(new QStandardItemModel(0, 4, this))
    , m_entry(new QWidget(this))
    , m_start(timeEdit(QStringLiteral("EdtIzinBas"), m_entry))
    , m_end(timeEdit(QStringLiteral("EdtIzinSon"), m_entry))
    , m_type(new CodeComboBox({}, m_entry))
    , m_reason(new QLineEdit(m_entry))
    , m_add(new QPushButton(QStringLiteral("İzin Ekle"), this))
    , m_save(new QPushButton(QStringLiteral("Kaydet"), m_entry))
    , m_discard(new QPushButton(QStringLiteral("Vazgeç"), m_entry))
{
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral("Başlangıç"), QStringLiteral("Bitiş"), QStringLiteral("İzin"), QStringLiteral("Açıklama")});
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setWordWrap(false);
    m_grid->setColumnWidth(0, 115);
    m_grid->setColumnWidth(1, 115);
    m_grid->setColumnWidth(2, 90);
    m_type->setObjectName(QStringLiteral("CmbIzin"));
    m_reason->setObjectName(QStringLiteral("EdtNeden"));
    m_reason->setMaxLength(25);
    m_add->setObjectName(QStringLiteral("BtnIzinEkle"));
    m_add->setToolTip(QStringLiteral("Seçili geçiş satırının saatleriyle yeni izin (Insert)"));
    m_save->setObjectName(QStringLiteral("BtnIzinKaydet"));
    m_discard->setObjectName(QStringLiteral("BtnIzinVazgec"));

    auto *entry = new QHBoxLayout(m_entry);
    entry->setContentsMargins(0, 0, 0, 0);
    entry->addWidget(m_start);
    entry->addWidget(m_end);
    entry->addWidget(m_type);
    entry->addWidget(m_reason, 1);
    entry->addWidget(m_save);
    entry->addWidget(m_discard);
    m_entry->setVisible(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("İzinler :"), this));
    head->addStretch();
    head->addWidget(m_add);
    layout->addLayout(head);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_entry);

    connect(m_save, &QPushButton::clicked, this, &LeavePanel::post);
    connect(m_discard, &QPushButton::clicked, this, &LeavePanel::cancel);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &LeavePanel::editCurrent);
    connect(m_add, &QPushButton::clicked, this, &LeavePanel::addRequested);
    connect(m_grid, &LeaveGrid::addRequested, this, &LeavePanel::addRequested);
    auto *menu = new QMenu(m_grid);
    QAction *add = menu->addAction(QStringLiteral("İzin Ekle"), this, &LeavePanel::addRequested);
    add->setObjectName(QStringLiteral("ActIzinEkle"));
    add->setShortcut(QKeySequence(Qt::Key_Insert));
    QAction *change = menu->addAction(QStringLiteral("İzin Düzelt"), this, &LeavePanel::editCurrent);
    change->setObjectName(QStringLiteral("ActIzinDuzelt"));
    QAction *drop = menu->addAction(QStringLiteral("İzin Sil"), this, &LeavePanel::removeCurrent);
    drop->setObjectName(QStringLiteral("ActIzinSil"));
    drop->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, menu, [this, menu, change, drop](const QPoint &at) {
        const bool onLeave = currentLeave() >= 0;
        change->setEnabled(onLeave);
        drop->setEnabled(onLeave);
        menu->popup(m_grid->viewport()->mapToGlobal(at));
    });
    connect(m_grid, &LeaveGrid::removeRequested, this, &LeavePanel::removeCurrent);
    PostKeyFilter::install(m_entry, [this] { postAs(PostKeyFilter::commandName()); });
}

void LeavePanel::open()
{
    const QSignalBlocker quiet(m_type);
    m_type->clear();
    for (const CodeComboBox::Entry &e : PersonnelPickLists::codes(m_db, m_names, CodeTableSearch::Kind::Leave))
        m_type->addItem(e.text, e.code);
    m_typeNames = PersonnelPickLists::names(m_db, m_names, CodeTableSearch::Kind::Leave);
}

void LeavePanel::setLeaves(qint64 recordKey, const QList<PersonPasses::Leave> &leaves)
{
    if (recordKey != m_key)
        cancel();
    m_key = recordKey;
    m_leaves = leaves;
    m_model->removeRows(0, m_model->rowCount());
    for (const PersonPasses::Leave &leave : leaves) {
        const QString typeName = m_typeNames.value(leave.type);
        m_model->appendRow({new QStandardItem(timeText(leave.start)), new QStandardItem(timeText(leave.end)),
                            new QStandardItem(typeName), new QStandardItem(leave.reason)});
    }
}

int LeavePanel::currentLeave() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void LeavePanel::selectLeave(int leave)
{
    if (leave >= 0 && leave < m_model->rowCount()) {
        m_grid->setCurrentIndex(m_model->index(leave, 0));
        m_grid->scrollTo(m_grid->currentIndex());
    }
}

void LeavePanel::editCurrent()
{
    const int leave = currentLeave();
    if (leave < 0 || leave >= m_leaves.size())
        return;
    startLeave(m_leaves[leave].start, m_leaves[leave].end);
    m_type->setCode(m_leaves[leave].type);
    m_reason->setText(m_leaves[leave].reason);
    m_editing = leave;
}

void LeavePanel::startLeave(Moment start, Moment end)
{
    m_editing = -1;
    m_start->setText(timeText(start));
    m_end->setText(timeText(end));
    m_type->setCode(0);
    m_reason->clear();
    showEntry(true);
    m_type->setFocus();
}

bool LeavePanel::post()
{
    return postAs(LeaveEntry::defaultCommand());
}

bool LeavePanel::postAs(const QString &command)
{
    if (!m_entering)
        return true;
    QString problem;
    LeaveEntry::Leave leave;
    const std::optional<Moment> start = readTime(m_start, &problem);
    const std::optional<Moment> end = start ? readTime(m_end, &problem) : std::nullopt;
    try {
        if (!start || !end)
            throw VeskError(problem);
        leave = {*start, *end, m_type->code().toInt(), m_reason->text()};
        if (m_editing >= 0 && m_editing < m_leaves.size())
            LeaveEntry::replace(m_db, m_names, m_key, m_leaves[m_editing].start, m_leaves[m_editing].end, leave,
                                command);
        else
            LeaveEntry::post(m_db, m_names, m_key, leave, command);
    } catch (const VeskError &e) {
        m_prompter.error(QStringLiteral("İzin Bilgileri"), e.message());
        return false;
    }
    showEntry(false);
    Q_EMIT changed();
    for (int i = 0; i < m_leaves.size(); ++i)
        if (m_leaves[i].start == leave.start && m_leaves[i].end == leave.end)
            selectLeave(i);
    return true;
}

void LeavePanel::cancel()
{
    showEntry(false);
}

void LeavePanel::showEntry(bool visible)
{
    m_entering = visible;
    if (!visible)
        m_editing = -1;
    m_entry->setVisible(visible);
}

void LeavePanel::removeCurrent()
{
    const int leave = currentLeave();
    if (leave < 0 || leave >= m_leaves.size())
        return;
    if (m_prompter.question(QStringLiteral("İzin Bilgileri"), QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?"),
                            Prompter::Yes | Prompter::No, Prompter::No)
        != Prompter::Yes)
        return;
    try {
        LeaveEntry::remove(m_db, m_names, m_key, m_leaves[leave].start, m_leaves[leave].end);
    } catch (const VeskError &e) {
        m_prompter.error(QStringLiteral("İzin Bilgileri"), e.message());
        return;
    }
    Q_EMIT changed();
    selectLeave(qMin(leave, int(m_leaves.size()) - 1));
}
