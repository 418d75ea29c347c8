#pragma once

#include "common/BackgroundJob.h"

#include <QWidget>

#include <functional>
#include <memory>

class JobWindowGuard;
class Prompter;
class QLabel;
class QProgressBar;
class ReportDocument;
class ReportPreviewView;
struct ExportFormatInfo;

// A generated or opened report in its preview: pages, zoom, saving in every
// offered format, printing. The main window's report tool bar drives it.
// Saving and printing run on a worker behind a progress bar; Escape asks,
// then stops them, and the window does not close meanwhile.
class TFrmPrev : public QWidget
{
    Q_OBJECT
public:
    // The file dialog of "Kaydet": the chosen name and the chosen format
    // (empty name when cancelled). The Prompter's dialog does not report the
    // chosen filter, so the preview asks through this.
    struct SaveChoice
    {
        QString fileName;
        QString filter;
    };
    using SaveChooser = std::function<SaveChoice(QWidget *parent, const QString &proposed, const QString &filters)>;

    // tag: the kind's preview tag for a prepared report, 0 for an opened file.
    TFrmPrev(std::shared_ptr<ReportDocument> document, const QString &caption, int tag, Prompter &prompter,
             QWidget *parent = nullptr);

    const ReportDocument &document() const { return *m_document; }
    ReportPreviewView *view() const { return m_view; }
    int tag() const { return m_tag; }
    bool canSave() const;
    // A save or a print is going on.
    bool isBusy() const { return m_job.isRunning(); }
    QProgressBar *progressBar() const { return m_bar; }
    static QString stopQuestion();

    // A report still being generated: the preview shows the pages finished so
    // far, takes more with showPages() and the whole document with
    // finishDocument(). Saving and printing wait for the whole document.
    void setGenerating(bool generating);
    bool isGenerating() const { return m_generating; }
    void showPages(std::shared_ptr<ReportDocument> pages);
    void finishDocument(std::shared_ptr<ReportDocument> document);

    void setSaveChooser(SaveChooser chooser) { m_chooseSave = std::move(chooser); }
    void save();
    void print();
    // Saves without a dialog (also used by save()); false when nothing was
    // started (the user kept an existing file, or one runs already).
    bool saveAs(const QString &chosenName, const ExportFormatInfo &format);

Q_SIGNALS:
    void stateChanged();
    // A save or print ended; `done` is false when it failed or was stopped.
    void jobEnded(bool done);
    // A keyed line of the report was double-clicked (see PersonDayKey).
    void lineActivated(const QString &key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Tells the user to wait while the report is still being generated.
    bool waitedForTheWhole();
    void startJob(const QString &text, BackgroundJob::Work work);
    void jobFinished(const QString &error);

    std::shared_ptr<ReportDocument> m_document;
    ReportPreviewView *m_view;
    int m_tag;
    QString m_caption;
    bool m_generating = false;
    Prompter &m_prompter;
    SaveChooser m_chooseSave;
    QLabel *m_jobText;
    QProgressBar *m_bar;
    JobWindowGuard *m_guard = nullptr;
    BackgroundJob m_job; // last: it waits for its worker before the rest goes
};
