#pragma once

#include "reports/ReportRequest.h"
#include "store/ApplicationBusy.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class Database;
class Prompter;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimeEdit;
class ReportDocument;
class ReportJob;
class TFrmPrev;
class Clock;
struct ProgramSettings;

// "Rapor Hazırlama": choose a report kind and its parameters, prepare it on
// a worker (Escape asks and stops), hand the result to a preview and close.
// Kinds whose forms come later are listed and say so when chosen.
class TFrmRaporMonitor : public QWidget
{
    Q_OBJECT
public:
    // Receives a finished report (the document, its caption and tag).
    using PreviewSink = std::function<void(std::shared_ptr<ReportDocument>, const QString &caption, int tag)>;
    // Edits the persons of a selection table ("PerSec" / "PerSecRp").
    using SelectionEditor = std::function<void(QWidget *parent, const QString &table)>;
    // Opens a preview for a report still being generated (its first pages,
    // caption and tag); the monitor then feeds it the rest.
    using StreamingPreview = std::function<TFrmPrev *(std::shared_ptr<ReportDocument>, const QString &caption, int tag)>;
    // The persons of the search the person list was printed from.
    using PersonQuerySource = std::function<PersonQuery()>;

    TFrmRaporMonitor(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock, int kind,
                     PreviewSink preview, QWidget *parent = nullptr);
    ~TFrmRaporMonitor() override;

    void setSelectionEditor(SelectionEditor editor) { m_editSelection = std::move(editor); }
    void setPersonQuerySource(PersonQuerySource source) { m_personQuery = std::move(source); }
    // With it, the preview opens with the first page; without it, when the
    // report is finished. Closing that preview stops the generation.
    void setStreamingPreview(StreamingPreview open) { m_openStreaming = std::move(open); }
    TFrmPrev *streamingPreview() const;

    int kind() const;
    void setKind(int kind);
    ReportRequest request() const;
    bool isPreparing() const { return m_preparing; }
    // "Hazırla".
    void prepare();
    // Escape while preparing: asks, then stops the generation.
    void askToCancel();

    QComboBox *kindList() const { return m_kinds; }
    QPushButton *prepareButton() const { return m_prepare; }
    QCheckBox *filterBox() const { return m_filter; }
    QLabel *statusLabel() const { return m_status; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void applyLayout();
    void fillLeaveTypes(bool allChecked);
    void updatePrepareEnabled();
    void setControlsEnabled(bool enabled);
    void finishPreparing();
    void onFinished();
    void onFailed(const QString &message);
    void onCancelled();
    void onPagesReady(std::shared_ptr<ReportDocument> pages);
    void editSelection();
    // Closes the frame that holds the window too, so none is left empty.
    void closeWithFrame();

    Database &m_db;
    ProgramSettings &m_settings;
    Prompter &m_prompter;
    const Clock &m_clock;
    PreviewSink m_preview;
    SelectionEditor m_editSelection;
    PersonQuerySource m_personQuery;
    StreamingPreview m_openStreaming;
    QPointer<TFrmPrev> m_streamed;
    bool m_previewClosed = false;
    ReportJob *m_job;
    bool m_preparing = false;
    // The program is busy while a report is being prepared.
    std::optional<ApplicationBusy::Scope> m_busy;
    bool m_shownOnce = false;

    QComboBox *m_kinds = nullptr;
    QLabel *m_title = nullptr;
    QWidget *m_personPanel = nullptr;
    QCheckBox *m_filter = nullptr;
    QPushButton *m_select = nullptr;
    QWidget *m_startPanel = nullptr;
    QWidget *m_endPanel = nullptr;
    QDateEdit *m_startDate = nullptr;
    QDateEdit *m_endDate = nullptr;
    QTimeEdit *m_startTime = nullptr;
    QTimeEdit *m_endTime = nullptr;
    QCheckBox *m_summary = nullptr;
    QCheckBox *m_entries = nullptr;
    QCheckBox *m_exits = nullptr;
    QGroupBox *m_overtimeGroup = nullptr;
    std::array<QCheckBox *, 5> m_overtime{};
    QWidget *m_classPanel = nullptr;
    QComboBox *m_class = nullptr;
    QWidget *m_leavePanel = nullptr;
    QListWidget *m_leaves = nullptr;
    QPushButton *m_prepare = nullptr;
    QLabel *m_pageLabel = nullptr;
    QLabel *m_status = nullptr;
};
