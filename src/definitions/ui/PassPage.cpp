#include "definitions/ui/PassPage.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "definitions/DragLeave.h"
#include "definitions/MovementPairModel.h"
#include "definitions/MovementStates.h"
#include "definitions/PassSearches.h"
#include "definitions/ui/CalendarStrip.h"
#include "definitions/ui/ChangeHistoryPanel.h"
#include "definitions/ui/LeaveGrid.h"
#include "definitions/ui/LeavePanel.h"
#include "definitions/ui/MovementEditor.h"
#include "definitions/ui/MovementGrid.h"
#include "definitions/ui/PersonRecordSource.h"
#include "definitions/ui/PhotoLabel.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString PassPageCaption = QStringLiteral("Kayıt Düzeltme");

QLabel *valueLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(140);
    return label;
}

// The hourglass while a search walks the tables.
struct BusyCursor
{
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

PassPage::PassPage(Database &db, const PeriodTableNames &names, Prompter &prompter, PersonRecordSource *source,
                   QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_names(names)
    , m_prompter(prompter)
    , m_source(source)
    , m_no(valueLabel(QStringLiteral("LblNo"), this))
    , m_name(valueLabel(QStringLiteral("LblIsim"), this))
    , m_surname(valueLabel(QStringLiteral("LblSoyad"), this))
    , m_photo(new PhotoLabel(QSize(70, 80), this))
    , m_grid(new MovementGrid(this))
    , m_editor(new MovementEditor(db, names, prompter, this))
    , m_leaves(new LeavePanel(db, names, prompter, this))
    , m_strip(new CalendarStrip(db, names, prompter, this))
    , m_history(new ChangeHistoryPanel(db, names, this))
{
    setObjectName(QStringLiteral("TabGecis"));
    auto *head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("No:"), this), 0, 0);
    head->addWidget(m_no, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("İsim :"), this), 1, 0);
    head->addWidget(m_name, 1, 1);
    head->addWidget(new QLabel(QStringLiteral("Soyad :"), this), 2, 0);
    head->addWidget(m_surname, 2, 1);
    head->setColumnStretch(2, 1);
    head->addWidget(m_photo, 0, 3, 3, 1);

    auto *movements = new QWidget(this);
    auto *movementLayout = new QVBoxLayout(movements);
    movementLayout->setContentsMargins(0, 0, 0, 0);
    movementLayout->addWidget(new QLabel(QStringLiteral("Geçiş Bilgileri :"), movements));
    movementLayout->addWidget(m_grid, 1);
    movementLayout->addWidget(m_editor);
    auto *why = new QPushButton(QStringLiteral("Neden?"), movements);
    why->setObjectName(QStringLiteral("BtnNeden"));
    why->setToolTip(QStringLiteral("Seçili günün puantajının neden böyle çıktığını adım adım gösterir."));
    connect(why, &QPushButton::clicked, this, &PassPage::explainCurrentDay);
    movementLayout->addWidget(why, 0, Qt::AlignLeft);

    // The pair grid keeps its width; the leave grid takes the rest and the
    // calendar month runs under both.
    m_grid->setMinimumWidth(480);
    auto *middle = new QHBoxLayout;
    middle->addWidget(movements);
    middle->addWidget(m_leaves, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(middle, 1);
    // A day's changes are a few lines; the passes and leaves get the room.
    m_history->setMaximumHeight(fontMetrics().height() * 9);
    layout->addWidget(m_history);
    layout->addWidget(m_strip);

    auto *menu = new QMenu(m_grid);
    QAction *add = menu->addAction(QStringLiteral("Kayıt Ekle"), this, &PassPage::insertMovement);
    add->setObjectName(QStringLiteral("ActKayitEkle"));
    add->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    add->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(add);
    QAction *change = menu->addAction(QStringLiteral("Kayıt Düzelt"), this, &PassPage::editMovement);
    change->setShortcut(QKeySequence(Qt::Key_F2));
    change->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(change);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &at) { menu->popup(m_grid->viewport()->mapToGlobal(at)); });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &PassPage::editMovement);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &PassPage::followMonth);
    connect(m_editor, &MovementEditor::posted, this, [this](Moment time) {
        showPerson();
        const QList<PersonPasses::Movement> &all = m_grid->pairs()->passes().movements;
        for (int i = 0; i < all.size(); ++i)
            if (all[i].time == time)
                selectRecord(i);
    });
    connect(m_leaves->grid(), &LeaveGrid::movementDropped, this, &PassPage::leaveFromMovement);
    connect(m_leaves, &LeavePanel::changed, this, &PassPage::showPerson);
    connect(m_leaves, &LeavePanel::addRequested, this, &PassPage::addLeave);
    connect(m_source, &FormRecordSource::recordShown, this, [this] {
        if (!m_searching)
            m_searchEnded = false;
        m_editor->cancel();
        // The page reads the passes when it is shown; the register form need not wait for them.
        if (isVisible())
            showPerson();
    });
}

void PassPage::open()
{
    m_leaves->open();
}

void PassPage::showPerson()
{
    const qint64 key = m_source->currentKey();
    m_no->setText(m_source->isEmpty() ? QString() : QString::number(qint64(m_source->value(QStringLiteral("NO")).toDouble())));
    m_name->setText(m_source->value(QStringLiteral("ISIM")).toString());
    m_surname->setText(m_source->value(QStringLiteral("SOYAD")).toString());
    m_photo->setPath(m_source->value(QStringLiteral("FOTO")).toString());
    const QModelIndex current = m_grid->currentIndex();
    PersonPasses passes;
    try {
        if (key > 0)
            passes = PersonPasses::load(m_db, m_names, key);
    } catch (const VeskError &e) {
        m_prompter.error(PassPageCaption, e.message());
    }
    const QList<PersonPasses::Leave> leaves = passes.leaves;
    m_grid->pairs()->setPasses(std::move(passes));
    const int rows = m_grid->pairs()->rowCount();
    if (rows > 0)
        m_grid->setCurrentIndex(m_grid->pairs()->index(qBound(0, current.isValid() ? current.row() : 0, rows - 1),
                                                       current.isValid() ? current.column() : 0));
    const int leave = m_leaves->currentLeave();
    m_leaves->setLeaves(key, leaves);
    m_leaves->selectLeave(qMax(0, leave));
    m_strip->setCalendar(m_source->value(QStringLiteral("CALISMA")).toInt());
    followMonth();
}

void PassPage::followMonth()
{
    const int record = m_grid->currentRecord();
    const QList<PersonPasses::Movement> &all = m_grid->pairs()->passes().movements;
    QDate day;
    if (record >= 0 && record < all.size()) {
        day = all[record].time.date();
        if (day.year() != m_strip->year() || day.month() != m_strip->month())
            m_strip->showMonth(day.year(), day.month());
    }
    m_history->showDay(m_source->isEmpty() ? 0 : m_source->currentKey(), day);
}

void PassPage::selectRecord(int record)
{
    const QModelIndex cell = m_grid->pairs()->indexOfRecord(record);
    m_grid->setCurrentIndex(cell);
    m_grid->scrollTo(cell);
}

void PassPage::explainCurrentDay()
{
    const QList<PersonPasses::Movement> &all = m_grid->pairs()->passes().movements;
    const QModelIndex current = m_grid->currentIndex();
    int record = m_grid->currentRecord();
    if (record < 0 && current.isValid())
        record = current.row() * 2; // the exit side of a row with no exit yet
    if (m_source->currentKey() <= 0 || record < 0 || record >= all.size()) {
        m_prompter.information(QStringLiteral("Neden?"), QStringLiteral("Önce açıklanacak günün bir hareketini seçin."));
        return;
    }
    Q_EMIT explainRequested(m_source->currentKey(), all[record].time.date());
}

bool PassPage::commandsEnabled() const
{
    return !m_grid->pairs()->passes().movements.isEmpty() && !m_editor->isInserting();
}

void PassPage::toggle(int bit)
{
    if (m_editor->isInserting())
        return;
    const QList<PersonPasses::Movement> &all = m_grid->pairs()->passes().movements;
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid() || all.isEmpty())
        return;
    int record = m_grid->currentRecord();
    const bool exitColumn = record >= 0 && record % 2 == 1;
    if (record < 0) // the exit side of a row with no exit yet
        record = current.row() * 2;
    const int other = exitColumn ? record - 1 : record + 1;
    try {
        MovementStates(m_db, m_names)
            .toggle(m_source->currentKey(), all[record].time, other < all.size() ? all[other].time : Moment(), bit);
    } catch (const VeskError &e) {
        m_prompter.error(PassPageCaption, e.message());
    }
    showPerson();
}

void PassPage::afterSearch(bool found, const QString &doneMessage)
{
    if (found)
        return;
    m_searching = true;
    m_source->showRow(m_source->count() - 1);
    m_searching = false;
    m_searchEnded = true;
    m_prompter.information(PassPageCaption, doneMessage);
}

void PassPage::findFaulty()
{
    if (m_searchEnded && m_source->count() > 0) {
        m_prompter.information(PassPageCaption, PassSearches::faultyDoneMessage());
        return;
    }
    std::optional<PassSearches::Hit> hit;
    try {
        const BusyCursor busy;
        hit = PassSearches(m_db, m_names).faultyPass(m_source->keys(), qMax(0, m_source->currentRow()),
                                                     qMax(0, m_grid->currentRecord()));
        if (hit) {
            m_source->showRow(hit->person);
            selectRecord(hit->record);
        }
    } catch (const VeskError &e) {
        m_prompter.error(PassPageCaption, e.message());
        return;
    }
    afterSearch(hit.has_value(), PassSearches::faultyDoneMessage());
}

void PassPage::findOverlap()
{
    if (m_searchEnded && m_source->count() > 0) {
        m_prompter.information(PassPageCaption, PassSearches::overlapDoneMessage());
        return;
    }
    std::optional<PassSearches::Hit> hit;
    try {
        const BusyCursor busy;
        hit = PassSearches(m_db, m_names).overlappingLeave(m_source->keys(), qMax(0, m_source->currentRow()),
                                                           m_leaves->currentLeave());
        if (hit) {
            m_source->showRow(hit->person);
            m_leaves->selectLeave(hit->record);
        }
    } catch (const VeskError &e) {
        m_prompter.error(PassPageCaption, e.message());
        return;
    }
    afterSearch(hit.has_value(), PassSearches::overlapDoneMessage());
}

void PassPage::leaveFromMovement(int record)
{
    std::optional<DragLeave::Span> span;
    try {
        span = DragLeave::forRecord(m_db, m_names, m_source->currentKey(), record);
    } catch (const VeskError &e) {
        m_prompter.error(PassPageCaption, e.message());
        return;
    }
    if (span)
        m_leaves->startLeave(span->start, span->end);
}

void PassPage::addLeave()
{
    if (m_source->isEmpty())
        return;
    const int record = m_grid->currentRecord();
    const QList<PersonPasses::Movement> &all = m_grid->pairs()->passes().movements;
    std::optional<DragLeave::Span> span;
    if (record >= 0) {
        try {
            span = DragLeave::forRecord(m_db, m_names, m_source->currentKey(), record);
        } catch (const VeskError &e) {
            m_prompter.error(PassPageCaption, e.message());
            return;
        }
    }
    if (!span) {
        const QModelIndex current = m_grid->currentIndex();
        const int entry = current.isValid() ? current.row() * 2 : -1;
        if (entry >= 0 && entry < all.size())
            span = DragLeave::Span{all[entry].time, entry + 1 < all.size() ? all[entry + 1].time : Moment()};
    }
    m_leaves->startLeave(span ? span->start : Moment(), span ? span->end : Moment());
}

void PassPage::insertMovement()
{
    if (m_source->isEmpty())
        return;
    const int record = m_grid->currentRecord();
    const QList<PersonPasses::Movement> &all = m_grid->pairs()->passes().movements;
    m_editor->startInsert(m_source->currentKey(), record >= 0 && record < all.size() ? all[record].time : Moment());
}

void PassPage::editMovement()
{
    const int record = m_grid->currentRecord();
    const QList<PersonPasses::Movement> &all = m_grid->pairs()->passes().movements;
    if (record >= 0 && record < all.size())
        m_editor->startEdit(m_source->currentKey(), all[record].time);
}
