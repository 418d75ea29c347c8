/*
 * Builds and runs the report preparation window. One combo box picks a report kind, and
 * applyLayout shows only the date, person, overtime and leave controls that kind uses, while
 * updatePrepareEnabled keeps "Hazırla" off until the visible choices can make a request. prepare
 * gathers them through request(), stores the start date as the working date, disables the
 * controls, installs an application-wide event filter for Escape and starts the ReportJob. The
 * job's finished, failed and cancelled handlers each call finishPreparing first, which undoes what
 * prepare set up. With a streaming opener set, the first pages open a preview that is then fed the
 * rest; otherwise the finished document goes to the preview sink and the window closes together
 * with its frame.
 */
#include "reports/ui/TFrmRaporMonitor.h"

#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "reports/ReportChoices.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportKind.h"
#include "reports/ui/ReportJob.h"
#include "reports/ui/TFrmPrev.h"
#include "settings/ProgramSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Lays the widgets side by side with no margins and a trailing stretch, so they stay packed to the
// left; the container is parented to `parent`, which then owns it and its layout.
QWidget *row(QWidget *parent, const QList<QWidget *> &widgets)
{
    auto *w = new QWidget(parent);
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *c : widgets)
        l->addWidget(c);
    l->addStretch();
    return w;
}

// A preview lives in a frame of the main window's work area when it has one.
void closePreview(QWidget *preview)
{
    // Closing the QMdiSubWindow rather than the preview alone leaves no empty frame in the work
    // area.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(preview->parentWidget()))
        frame->close();
    else
        preview->close();
}
} // namespace

// build() must run before the connects because it creates m_pageLabel, and setKind comes last so
// applyLayout finds every control already made; the ReportJob is a child of this window and goes
// with it.
TFrmRaporMonitor::TFrmRaporMonitor(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                                   int kind, PreviewSink preview, QWidget *parent)
    : QWidget(parent), m_db(db), m_settings(settings), m_prompter(prompter), m_clock(clock),
      m_preview(std::move(preview)), m_job(new ReportJob(this))
{
    setObjectName(QStringLiteral("TFrmRaporMonitor"));
    setWindowTitle(QStringLiteral("Rapor Hazırlama"));
    // The window deletes itself once closed, so every path that ends with closeWithFrame also ends
    // this object.
    setAttribute(Qt::WA_DeleteOnClose);
    // Keeps the keyboard when every control is disabled during preparation.
    setFocusPolicy(Qt::StrongFocus);
    build();
    connect(m_job, &ReportJob::finished, this, &TFrmRaporMonitor::onFinished);
    connect(m_job, &ReportJob::failed, this, &TFrmRaporMonitor::onFailed);
    connect(m_job, &ReportJob::cancelled, this, &TFrmRaporMonitor::onCancelled);
    connect(m_job, &ReportJob::pagesReady, this, &TFrmRaporMonitor::onPagesReady);
    connect(&m_job->progress(), &Progress::textChanged, m_pageLabel, &QLabel::setText);
    setKind(kind);
}

TFrmRaporMonitor::~TFrmRaporMonitor()
{
    // prepare installs the filter on qApp; if the window is destroyed mid-run, this removal keeps
    // qApp from calling eventFilter on a deleted object.
    if (m_preparing)
        qApp->removeEventFilter(this);
}

void TFrmRaporMonitor::build()
{
    auto *layout = new QVBoxLayout(this);
    m_kinds = new QComboBox(this);
    m_kinds->setObjectName(QStringLiteral("CbRapor"));
    // The combo index doubles as the kind number (kind() returns it), so items are added in
    // exactly the order of ReportKind::all().
    for (const ReportKind &k : ReportKind::all())
        m_kinds->addItem(k.listText);
    layout->addWidget(row(this, {new QLabel(QStringLiteral("Hazırlanacak Rapor :"), this), m_kinds}));

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("LbBaslik"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    layout->addWidget(m_title);

    m_filter = new QCheckBox(QStringLiteral("Filtre"), this);
    m_filter->setObjectName(QStringLiteral("CbFiltre"));
    m_select = new QPushButton(QStringLiteral("&Seç"), this);
    m_select->setObjectName(QStringLiteral("BtnSec"));
    m_personPanel = row(this, {m_filter, m_select});
    layout->addWidget(m_personPanel);

    m_startDate = new QDateEdit(this);
    m_startDate->setObjectName(QStringLiteral("EdBaslangic"));
    m_startDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_startDate->setCalendarPopup(true);
    m_startTime = new QTimeEdit(this);
    m_startTime->setObjectName(QStringLiteral("EdBasSaat"));
    m_startTime->setDisplayFormat(QStringLiteral("HH:mm"));
    m_endDate = new QDateEdit(this);
    m_endDate->setObjectName(QStringLiteral("EdBitis"));
    m_endDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_endDate->setCalendarPopup(true);
    m_endTime = new QTimeEdit(this);
    m_endTime->setObjectName(QStringLiteral("EdBitSaat"));
    m_endTime->setDisplayFormat(QStringLiteral("HH:mm"));
    auto *startLabel = new QLabel(QStringLiteral("Başlangıç :"), this);
    auto *endLabel = new QLabel(QStringLiteral("Bitiş :"), this);
    startLabel->setMinimumWidth(70);
    endLabel->setMinimumWidth(70);
    m_startPanel = row(this, {startLabel, m_startDate, m_startTime});
    m_startPanel->setObjectName(QStringLiteral("PnBaslangic"));
    m_endPanel = row(this, {endLabel, m_endDate, m_endTime});
    m_endPanel->setObjectName(QStringLiteral("PnBitis"));
    layout->addWidget(m_startPanel);
    layout->addWidget(m_endPanel);

    m_summary = new QCheckBox(QStringLiteral("Özet Rapor"), this);
    m_summary->setObjectName(QStringLiteral("CbOzet"));
    layout->addWidget(m_summary);
    m_entries = new QCheckBox(QStringLiteral("Girişler"), this);
    m_entries->setObjectName(QStringLiteral("CbGirisler"));
    m_exits = new QCheckBox(QStringLiteral("Çıkışlar"), this);
    m_exits->setObjectName(QStringLiteral("CbCikislar"));
    layout->addWidget(m_entries);
    layout->addWidget(m_exits);

    m_overtimeGroup = new QGroupBox(QStringLiteral("Görüntülenecek Fazla Mesaileri Seçiniz : "), this);
    m_overtimeGroup->setObjectName(QStringLiteral("GbFazla"));
    auto *og = new QHBoxLayout(m_overtimeGroup);
    const QStringList classes = {QStringLiteral("Hafta içi"), QStringLiteral("Haftasonu"), QStringLiteral("Resmi Tatil"),
                                 QStringLiteral("Akdi Tatil"), QStringLiteral("Dini Bayram")};
    // Index i of these boxes is sent as r.overtime[i] in request() and gets the object name
    // CbFazla(i+1); each click rechecks whether Prepare may be enabled.
    for (int i = 0; i < 5; ++i) {
        m_overtime.at(size_t(i)) = new QCheckBox(classes.at(i), m_overtimeGroup);
        m_overtime.at(size_t(i))->setObjectName(QStringLiteral("CbFazla%1").arg(i + 1));
        og->addWidget(m_overtime.at(size_t(i)));
        connect(m_overtime.at(size_t(i)), &QCheckBox::clicked, this, &TFrmRaporMonitor::updatePrepareEnabled);
    }
    // The first class starts checked, so an overtime report can be prepared without any extra
    // click.
    m_overtime.at(0)->setChecked(true);
    layout->addWidget(m_overtimeGroup);

    m_class = new QComboBox(this);
    m_class->setObjectName(QStringLiteral("CbFazlaSinif"));
    // The same list fills this combo; request() sends its index plus one, so the first entry
    // becomes class 1.
    m_class->addItems(classes);
    m_classPanel = row(this, {new QLabel(QStringLiteral("Fazla Mesai Seçiniz :"), this), m_class});
    layout->addWidget(m_classPanel);

    m_leaves = new QListWidget(this);
    m_leaves->setObjectName(QStringLiteral("LbIzin"));
    m_leavePanel = new QWidget(this);
    auto *lp = new QVBoxLayout(m_leavePanel);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(new QLabel(QStringLiteral("   İzin Seçiniz :"), m_leavePanel));
    lp->addWidget(m_leaves);
    layout->addWidget(m_leavePanel);
    // itemChanged also fires when a check box inside an item toggles, which is how checking leave
    // types re-enables Prepare; fillLeaveTypes blocks it while refilling.
    connect(m_leaves, &QListWidget::itemChanged, this, &TFrmRaporMonitor::updatePrepareEnabled);

    m_prepare = new QPushButton(QStringLiteral("Hazırla"), this);
    m_prepare->setObjectName(QStringLiteral("BtnHazirla"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("LbSayfa"));
    layout->addWidget(row(this, {m_prepare, m_pageLabel}));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("LbDurum"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    layout->addStretch();

    connect(m_kinds, &QComboBox::currentIndexChanged, this, &TFrmRaporMonitor::applyLayout);
    // The filter choice is written straight into the program settings, and showEvent reads it back
    // as the starting state.
    connect(m_filter, &QCheckBox::toggled, this, [this](bool on) {
        m_settings.secilenlerRapor = on;
        updatePrepareEnabled();
    });
    connect(m_select, &QPushButton::clicked, this, &TFrmRaporMonitor::editSelection);
    connect(m_prepare, &QPushButton::clicked, this, &TFrmRaporMonitor::prepare);
    resize(520, 420);
}

int TFrmRaporMonitor::kind() const
{
    return m_kinds->currentIndex();
}

void TFrmRaporMonitor::setKind(int kind)
{
    // Out-of-range kinds are clamped: with N kinds, -3 becomes 0 and N+2 becomes N-1, so
    // applyLayout looks up a listed index.
    m_kinds->setCurrentIndex(qBound(0, kind, int(ReportKind::all().size()) - 1));
    applyLayout();
}

void TFrmRaporMonitor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Defaults are set on the first show only, so hiding and showing the window again keeps what
    // the user entered.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Example: with no valid working date and today being day D, start becomes D 00:00 and end D+1
    // 23:59, unless applyLayout below resets both for a Range kind.
    const QDate working = m_settings.workingPeriodDate.isValid() ? m_settings.workingPeriodDate : m_clock.today().date();
    m_startDate->setDate(working);
    m_endDate->setDate(working.addDays(1));
    m_startTime->setTime(QTime(0, 0));
    m_endTime->setTime(QTime(23, 59));
    m_filter->setChecked(m_settings.secilenlerRapor);
    applyLayout();
}

// Each kind change resets entries and exits to checked, the overtime class to the first, and
// refills the leave list, so no choice of the previous kind carries over. Which panels are visible
// here is what request() and updatePrepareEnabled later test.
void TFrmRaporMonitor::applyLayout()
{
    const ReportKind &info = *ReportKind::find(kind());
    m_title->setText(info.title);
    m_personPanel->setVisible(!info.has(ReportKind::NoPersons));
    m_startPanel->setVisible(info.dates != ReportKind::Dates::None);
    m_endPanel->setVisible(info.hasEndDate());
    m_startTime->setVisible(info.hasTimes());
    m_endTime->setVisible(info.hasTimes());
    // Range kinds start with both dates on the working date, replacing whatever was entered
    // before.
    if (info.dates == ReportKind::Dates::Range) {
        const QDate working = m_settings.workingPeriodDate.isValid() ? m_settings.workingPeriodDate : m_clock.today().date();
        m_startDate->setDate(working);
        m_endDate->setDate(working);
    }
    m_summary->setVisible(info.has(ReportKind::Summary));
    m_entries->setVisible(info.has(ReportKind::EntriesExits));
    m_exits->setVisible(info.has(ReportKind::EntriesExits));
    m_entries->setChecked(true);
    m_exits->setChecked(true);
    m_overtimeGroup->setVisible(info.has(ReportKind::OvertimeKinds));
    m_classPanel->setVisible(info.has(ReportKind::OvertimeKind));
    m_class->setCurrentIndex(0);
    m_leavePanel->setVisible(info.has(ReportKind::LeaveTypes));
    if (info.has(ReportKind::LeaveTypes))
        fillLeaveTypes(info.has(ReportKind::AllLeaveTypes));
    m_status->clear();
    updatePrepareEnabled();
}

// Each item carries its leave type id as user data, which request() sends. The first type is
// checked, and all of them when allChecked is true. A database error is shown and leaves the list
// empty, which keeps Prepare disabled for leave kinds.
void TFrmRaporMonitor::fillLeaveTypes(bool allChecked)
{
    // Without the blocker, clear() and every setCheckState would fire itemChanged and rerun
    // updatePrepareEnabled per item.
    const QSignalBlocker block(m_leaves);
    m_leaves->clear();
    try {
        const auto types = ReportChoices::leaveTypes(m_db);
        for (int i = 0; i < types.size(); ++i) {
            auto *item = new QListWidgetItem(types.at(i).second, m_leaves);
            item->setData(Qt::UserRole, types.at(i).first);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(allChecked || i == 0 ? Qt::Checked : Qt::Unchecked);
        }
    } catch (const VeskError &e) {
        m_prompter.error(windowTitle(), e.message());
    }
}

// Kept the rules: a leave kind needs one checked leave type, an overtime kind one checked class,
// and with the filter on for a kind with a selection table, that table must hold at least one row;
// a read error counts as empty.
void TFrmRaporMonitor::updatePrepareEnabled()
{
    // During preparation all controls stay disabled; returning here keeps Prepare from being
    // switched back on mid-run.
    if (m_preparing)
        return;
    const ReportKind &info = *ReportKind::find(kind());
    bool enabled = true;
    if (info.has(ReportKind::LeaveTypes)) {
        bool any = false;
        for (int i = 0; i < m_leaves->count(); ++i)
            any = any || m_leaves->item(i)->checkState() == Qt::Checked;
        enabled = any;
    }
    if (info.has(ReportKind::OvertimeKinds))
        enabled = enabled && std::any_of(m_overtime.begin(), m_overtime.end(), [](QCheckBox *box) { return box->isChecked(); });
    // Seç follows the filter box alone, even when the person panel is hidden.
    m_select->setEnabled(m_filter->isChecked());
    // isVisibleTo(this) tests visibility relative to this window, so the answer is right even
    // before the window itself is shown.
    if (m_filter->isChecked() && m_personPanel->isVisibleTo(this) && info.selection != ReportKind::Selection::None) {
        try {
            enabled = enabled && ReportChoices::selectionCount(m_db, info.selectionTable()) > 0;
        } catch (const VeskError &) {
            enabled = false;
        }
    }
    m_prepare->setEnabled(enabled);
}

void TFrmRaporMonitor::editSelection()
{
    const ReportKind &info = *ReportKind::find(kind());
    // Without an editor the selection table is used as it stands; the count is rechecked either
    // way since the editor may have changed it.
    if (m_editSelection)
        m_editSelection(this, info.selectionTable());
    else
        m_prompter.information(windowTitle(), QStringLiteral("Rapor için personel seçim penceresi henüz yok; "
                                                             "seçim listesi olduğu gibi kullanılır."));
    updatePrepareEnabled();
}

ReportRequest TFrmRaporMonitor::request() const
{
    ReportRequest r;
    r.kind = kind();
    r.from = m_startDate->date();
    // Kinds without an end date get to equal to from: a start date of day D gives a report over D
    // to D. Times are copied even when hidden.
    r.to = m_endDate->isVisibleTo(this) ? m_endDate->date() : m_startDate->date();
    r.fromTime = m_startTime->time();
    r.toTime = m_endTime->time();
    // The filter only counts when its panel is shown for this kind.
    r.filter = m_filter->isChecked() && m_personPanel->isVisibleTo(this);
    r.summary = m_summary->isChecked();
    for (int i = 0; i < 5; ++i)
        r.overtime.at(size_t(i)) = m_overtime.at(size_t(i))->isChecked();
    r.overtimeClass = m_class->currentIndex() + 1;
    for (int i = 0; i < m_leaves->count(); ++i)
        if (m_leaves->item(i)->checkState() == Qt::Checked)
            r.leaveTypes.append(m_leaves->item(i)->data(Qt::UserRole).toInt());
    r.entries = m_entries->isChecked();
    r.exits = m_exits->isChecked();
    // Persons come from the query source only for the person list kind and only when a source was
    // set.
    if (r.kind == ReportKind::PersonList && m_personQuery)
        r.persons = m_personQuery();
    return r;
}

void TFrmRaporMonitor::setControlsEnabled(bool enabled)
{
    // Disabling a panel also disables its children, so the date and time edits inside are covered.
    for (QWidget *w : {static_cast<QWidget *>(m_prepare), static_cast<QWidget *>(m_kinds),
                       static_cast<QWidget *>(m_personPanel), static_cast<QWidget *>(m_startPanel),
                       static_cast<QWidget *>(m_endPanel), static_cast<QWidget *>(m_summary),
                       static_cast<QWidget *>(m_entries), static_cast<QWidget *>(m_exits),
                       static_cast<QWidget *>(m_overtimeGroup), static_cast<QWidget *>(m_classPanel),
                       static_cast<QWidget *>(m_leavePanel)})
        w->setEnabled(enabled);
}

void TFrmRaporMonitor::prepare()
{
    // Repeats updatePrepareEnabled's verdict for callers that reach prepare directly rather than
    // through the button.
    if (m_preparing || !m_prepare->isEnabled())
        return;
    const ReportRequest r = request();
    // The annual leave report cannot run without an annual leave type, so this is checked before
    // any state changes.
    if (r.kind == ReportKind::AnnualLeaves) {
        bool annual = false;
        try {
            annual = ReportChoices::hasAnnualLeaveType(m_db);
        } catch (const VeskError &e) {
            m_prompter.error(windowTitle(), e.message());
            return;
        }
        if (!annual) {
            m_prompter.message(QStringLiteral("Hata"), QStringLiteral("Yıllık izin tanımı yapılmamış."), Prompter::Icon::Warning);
            return;
        }
    }
    // The start date becomes the working date of the program.
    m_settings.workingPeriodDate = r.from;
    // Set before the job starts, because onPagesReady and eventFilter ignore everything while it
    // is false; m_previewClosed is cleared from any earlier run.
    m_preparing = true;
    m_previewClosed = false;
    // The busy scope lives until finishPreparing resets it.
    m_busy.emplace();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Disabled controls drop the focus; Escape must still reach this window.
    setFocus();
    setControlsEnabled(false);
    // A filter on qApp sees Escape before any child widget, even one that would consume it.
    qApp->installEventFilter(this);
    m_pageLabel->clear();
    m_pageLabel->show();
    m_status->setText(QStringLiteral("Hazırlanıyor... (ESC İptal)"));
    m_job->start(m_settings, r);
}

void TFrmRaporMonitor::finishPreparing()
{
    // The flag is cleared before updatePrepareEnabled, which would otherwise return early;
    // restoreOverrideCursor pairs with prepare's single setOverrideCursor.
    qApp->removeEventFilter(this);
    m_preparing = false;
    m_busy.reset();
    QApplication::restoreOverrideCursor();
    setControlsEnabled(true);
    updatePrepareEnabled();
}

void TFrmRaporMonitor::onFinished()
{
    m_pageLabel->hide();
    m_status->setText(QStringLiteral("Önizleme Oluşturuluyor..."));
    // The result is read before finishPreparing. When the preview was closed, cancellation was
    // requested but the job finished first, so the document is dropped and only the window closes.
    const auto result = m_job->result();
    finishPreparing();
    // The user closed the preview just as the last page was laid out.
    if (m_previewClosed) {
        closeWithFrame();
        return;
    }
    for (const QString &warning : result->warnings)
        m_prompter.warning(windowTitle(), warning);
    // The totals report writes the payroll file; a failed write came as its warning.
    if (kind() == ReportKind::Totals && result->warnings.isEmpty())
        m_prompter.information(windowTitle(), QStringLiteral("Bordro aktarım dosyası yazıldı: %1")
                                                  .arg(QDir::toNativeSeparators(m_settings.dosya)));
    // The caption is copied before the document is moved out of the result.
    const QString caption = result->document->title;
    std::shared_ptr<ReportDocument> document(std::move(result->document));
    // An open streamed preview takes the whole document, so no second preview is opened through
    // the sink.
    if (m_streamed)
        m_streamed->finishDocument(std::move(document));
    else if (m_preview)
        m_preview(std::move(document), caption, ReportKind::find(kind())->previewTag());
    closeWithFrame();
}

void TFrmRaporMonitor::closeWithFrame()
{
    // qobject_cast yields null when the window sits in no MDI frame, and then the window closes
    // itself.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
}

TFrmPrev *TFrmRaporMonitor::streamingPreview() const
{
    // QPointer returns null once the preview has been destroyed.
    return m_streamed.data();
}

void TFrmRaporMonitor::onPagesReady(std::shared_ptr<ReportDocument> pages)
{
    // Pages arriving after the run ended, with no opener, or after the user closed the preview are
    // dropped.
    if (!m_preparing || !m_openStreaming || m_previewClosed)
        return;
    if (!m_streamed) {
        // If the opener returns null, this batch is not shown and the next batch tries to open a
        // preview again.
        m_streamed = m_openStreaming(pages, pages->title, ReportKind::find(kind())->previewTag());
        if (!m_streamed)
            return;
        // Closing the preview of an unfinished report stops its generation.
        connect(m_streamed.data(), &QObject::destroyed, this, [this] {
            // finishPreparing clears m_preparing before onFailed and onCancelled close the
            // preview, so that closing is not taken for the user's.
            if (!m_preparing)
                return;
            m_previewClosed = true;
            m_job->progress().requestCancel();
        });
    }
    m_streamed->showPages(std::move(pages));
}

void TFrmRaporMonitor::onFailed(const QString &message)
{
    // Ending the run first makes the destroyed handler ignore the preview closed just below.
    finishPreparing();
    m_status->clear();
    // The pages shown so far belong to a report that will never be whole.
    if (m_streamed)
        closePreview(m_streamed);
    m_prompter.error(windowTitle(), message);
}

void TFrmRaporMonitor::onCancelled()
{
    finishPreparing();
    // A cancel caused by closing the preview closes this window too; one asked for with Escape
    // leaves it open, showing the status, ready to prepare again.
    if (m_previewClosed) {
        closeWithFrame();
        return;
    }
    if (m_streamed)
        closePreview(m_streamed);
    m_status->setText(QStringLiteral("Rapor hazırlama iptal edildi."));
}

void TFrmRaporMonitor::askToCancel()
{
    if (!m_preparing)
        return;
    // No is the default answer, so an accidental Enter keeps generating. Cancellation is only
    // requested; the run ends later through the job's cancelled or finished signal.
    if (m_prompter.question(windowTitle(), QStringLiteral("Rapor hazırlama durdurulsun mu?"), Prompter::Yes | Prompter::No,
                            Prompter::No)
        == Prompter::Yes)
        m_job->progress().requestCancel();
}

bool TFrmRaporMonitor::eventFilter(QObject *watched, QEvent *event)
{
    // While preparing, Escape typed anywhere in this window's top window
    // stops it; a dialog of its own (the question) keeps its keys.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (m_preparing && key && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        auto *target = qobject_cast<QWidget *>(watched);
        // Keys for other top windows, such as the question dialog itself, fail this test and pass
        // through.
        if (target && target->window() == window()) {
            // An Escape shortcut elsewhere must not take the key first.
            event->accept();
            // ShortcutOverride is accepted and consumed too, but only KeyPress asks, so one press
            // asks once.
            if (event->type() == QEvent::KeyPress)
                askToCancel();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmRaporMonitor::keyPressEvent(QKeyEvent *event)
{
    // Handles Escape that reaches this widget directly, which holds the focus after prepare's
    // setFocus.
    if (event->key() == Qt::Key_Escape && m_preparing) {
        askToCancel();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrmRaporMonitor::closeEvent(QCloseEvent *event)
{
    // A running generation is stopped first; the window closes when it ends.
    if (m_preparing) {
        // Ignoring the event keeps the window open while the job runs; the user's answer decides
        // whether cancellation is requested.
        event->ignore();
        askToCancel();
        return;
    }
    QWidget::closeEvent(event);
}
