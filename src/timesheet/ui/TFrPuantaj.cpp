/*
 * Dialog that runs the timesheet computation for a date range as a BackgroundJob. start builds
 * m_request from the stored result table names and the widgets, checks the range, disables the
 * controls and runs a TimesheetRun on the worker. runEnded re-enables the controls, stores the
 * range in the settings only when there is no error, saves the settings and shows the outcome.
 * JobWindowGuard ties the progress display and stopping to the job, and reject closes the dialog
 * only when the guard allows. The selection rule disables Başlat when only selected persons are
 * wanted and the selection table is empty.
 */
#include "timesheet/ui/TFrPuantaj.h"

#include "settings/ProgramSettings.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "common/ui/JobWindowGuard.h"
#include "definitions/SelectionTable.h"
#include "definitions/ui/TFrmPerSec.h"
#include "timesheet/TimesheetRunBusy.h"
#include "timesheet/ui/TFrKaydet.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
const QString Caption = QStringLiteral("Puantaj");

QDateEdit *newDateEdit(const QDate &date, QWidget *parent)
{
    auto *edit = new QDateEdit(date, parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return edit;
}

// Kept for the layout of the form; the computation does not use them.
QTimeEdit *newHiddenTimeEdit(const QTime &time, QWidget *parent)
{
    auto *edit = new QTimeEdit(time, parent);
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    edit->setVisible(false);
    return edit;
}
} // namespace

QString TFrPuantaj::stopQuestion()
{
    return QStringLiteral("İşlem durdurulacak! Emin misiniz?");
}

QString TFrPuantaj::completedMessage()
{
    return QStringLiteral("Puantaj İşlemi Tamamlandı.");
}

QString TFrPuantaj::stoppedMessage()
{
    return QStringLiteral("Puantaj İşlemi durduruldu...");
}

TFrPuantaj::TFrPuantaj(Database &db, ProgramSettings &settings, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_settings(settings)
    , m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("Puantaj "));

    // Only the date part of the stored moments is shown; the run works on whole days.
    m_from = newDateEdit(m_settings.rapBaslangic.date(), this);
    m_to = newDateEdit(m_settings.rapBitis.date(), this);
    m_fromTime = newHiddenTimeEdit(QTime(0, 0), this);
    m_toTime = newHiddenTimeEdit(QTime(23, 59), this);
    m_selectedOnly = new QCheckBox(QStringLiteral("Seçilenlerin puantajı yapılsın"), this);
    // setChecked emits no clicked signal, so this initial value is not written back to the
    // settings.
    m_selectedOnly->setChecked(m_settings.secilenler);
    m_select = new QPushButton(QStringLiteral("&Seç"), this);
    m_start = new QPushButton(QStringLiteral("&Başlat"), this);
    m_start->setDefault(true);
    m_save = new QPushButton(QStringLiteral("&Kaydet"), this);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_person = new QLabel(this);
    m_message = new QLabel(this);

    auto *dates = new QFormLayout;
    auto *fromRow = new QHBoxLayout;
    fromRow->addWidget(m_from);
    fromRow->addWidget(m_fromTime);
    auto *toRow = new QHBoxLayout;
    toRow->addWidget(m_to);
    toRow->addWidget(m_toTime);
    dates->addRow(QStringLiteral("Başlangıç :"), fromRow);
    dates->addRow(QStringLiteral("Bitiş :"), toRow);
    auto *selection = new QHBoxLayout;
    selection->addWidget(m_selectedOnly);
    selection->addWidget(m_select);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addLayout(selection);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_person);
    layout->addWidget(m_message);
    layout->addLayout(buttons);

    // Uses clicked rather than toggled, so programmatic changes from setSelectedOnly never reach
    // the settings.
    connect(m_selectedOnly, &QCheckBox::clicked, this, &TFrPuantaj::selectionSwitchClicked);
    connect(m_select, &QPushButton::clicked, this, &TFrPuantaj::chooseSelection);
    connect(m_start, &QPushButton::clicked, this, &TFrPuantaj::start);
    connect(m_save, &QPushButton::clicked, this, &TFrPuantaj::openPeriodSave);
    connect(&m_job, &BackgroundJob::ended, this, &TFrPuantaj::runEnded);
    m_guard = new JobWindowGuard(this, m_prompter, &m_job);
    m_guard->showProgress(m_progressBar, m_person);
    // If the stop question is answered Yes, the job is cancelled and the stopped text is shown.
    m_guard->setStopQuestion(Caption, stopQuestion(), Prompter::Yes, Prompter::Icon::Warning, [this] {
        m_job.cancel();
        m_message->setText(stoppedMessage());
    });

    applySelectionRule();
}

TFrPuantaj::~TFrPuantaj() = default;

void TFrPuantaj::setResultTables(const QString &dailyTable, const QString &totalsTable)
{
    m_tables.dailyTable = dailyTable;
    m_tables.totalsTable = totalsTable;
}

void TFrPuantaj::setSelectedOnly(bool selectedOnly, bool storeSetting)
{
    // With storeSetting false, later clicks of the switch leave m_settings.secilenler unchanged.
    m_storeSelectionSetting = storeSetting;
    m_selectedOnly->setChecked(selectedOnly);
    applySelectionRule();
}

int TFrPuantaj::selectionCount()
{
    try {
        // Errors reading the selection table are reported and counted as zero, which keeps Başlat
        // disabled in selected-only mode.
        return SelectionTable(m_db, SelectionTable::General).count();
    } catch (const VeskError &e) {
        m_prompter.error(Caption, e.message());
        return 0;
    }
}

void TFrPuantaj::applySelectionRule()
{
    const bool selectedOnly = m_selectedOnly->isChecked();
    m_select->setEnabled(selectedOnly);
    // The selection table is queried only in selected-only mode, because the || short-circuits.
    m_start->setEnabled(!selectedOnly || selectionCount() > 0);
}

void TFrPuantaj::selectionSwitchClicked(bool checked)
{
    if (m_storeSelectionSetting)
        m_settings.secilenler = checked;
    applySelectionRule();
}

void TFrPuantaj::chooseSelection()
{
    try {
        TFrmPerSec dialog(m_db, m_settings, m_prompter, this);
        if (dialog.exec() == QDialog::Accepted)
            dialog.applyChanges();
    } catch (const VeskError &e) {
        m_prompter.error(Caption, e.message());
    }
    // Re-counts after the selection dialog, accepted or not. This is reachable only while Seç is
    // enabled, that is in selected-only mode.
    m_start->setEnabled(selectionCount() > 0);
}

void TFrPuantaj::openPeriodSave()
{
    try {
        TFrKaydet dialog(m_db, m_settings, m_prompter, this);
        dialog.exec();
    } catch (const VeskError &e) {
        m_prompter.error(Caption, e.message());
    }
}

void TFrPuantaj::setControlsEnabled(bool enabled)
{
    // The hidden time edits are included so every input is locked during a run.
    for (QWidget *w : std::initializer_list<QWidget *>{m_selectedOnly, m_select, m_start, m_save, m_from, m_to,
                                                       m_fromTime, m_toTime})
        w->setEnabled(enabled);
}

void TFrPuantaj::start()
{
    // A second start while a run is going on is ignored.
    if (m_job.isRunning())
        return;
    // Copies the table names first; the fields set below overwrite the rest of the request.
    m_request = m_tables;
    m_request.from = m_from->date();
    m_request.to = m_to->date();
    m_request.selectedOnly = m_selectedOnly->isChecked();
    // An empty text means the range is acceptable.
    const QString rangeError = m_request.rangeError();
    if (!rangeError.isEmpty()) {
        m_prompter.warning(Caption, rangeError);
        return;
    }

    m_message->setText(QStringLiteral("Durdurmak için ESC ..."));
    setControlsEnabled(false);
    setCursor(Qt::WaitCursor);
    m_progressBar->setValue(0);
    // Clears the previous result so a failed run does not show stale stopped or completed state.
    m_result = {};
    m_refused = false;
    // The run opens its own connection on the worker thread.
    m_job.start([this, run = TimesheetRun(m_settings), request = m_request](Progress &progress) mutable {
        try {
            // m_result is written on the worker thread and read by runEnded after the job has
            // ended.
            m_result = run.run(request, &progress);
        } catch (const TimesheetRunBusy &) {
            // The refusal is flagged before rethrowing, so runEnded can show the error text as a
            // warning instead of an error.
            m_refused = true;
            throw;
        }
    });
}

void TFrPuantaj::reject()
{
    // While a run is active the guard decides; the dialog closes only when it allows.
    if (m_guard->mayClose())
        QDialog::reject();
}

void TFrPuantaj::runEnded(const QString &error)
{
    // Clears the progress display first; the bar is set to full again below only for a completed
    // run.
    m_progressBar->setValue(0);
    m_person->clear();
    setControlsEnabled(true);
    applySelectionRule();
    unsetCursor();
    // The range is what the reports read, stopped or not; a refused or
    // failed run left the tables, and so their range, as they were.
    if (error.isEmpty()) {
        m_settings.rapBaslangic = Moment::fromDate(m_request.from);
        m_settings.rapBitis = Moment::fromDate(m_request.to);
    }
    try {
        // Settings are saved after every run, so a changed selection switch is kept even when the
        // run failed.
        SaveSettings(m_settings);
    } catch (const VeskError &e) {
        m_prompter.error(Caption, e.message());
    }
    // Refusal is checked before the general error case, because a refused run also ends with an
    // error text.
    if (m_refused) {
        m_message->clear();
        m_prompter.warning(Caption, error);
    } else if (!error.isEmpty()) {
        m_message->clear();
        m_prompter.error(Caption, error);
    } else {
        m_message->setText(m_result.stopped ? stoppedMessage() : completedMessage());
        // A finished run shows a full bar next to its message.
        if (!m_result.stopped)
            m_progressBar->setValue(100);
    }
    // Emitted for every ending. After a failure `stopped` is false, because m_result was reset in
    // start.
    Q_EMIT runFinished(m_result.stopped);
}
