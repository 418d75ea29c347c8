#pragma once

#include "common/BackgroundJob.h"
#include "common/ForwardingPrompter.h"

#include <QDialog>

class JobWindowGuard;
class QLabel;
class QProgressBar;

// A small modal window that runs one piece of long work on a worker behind
// a progress bar and stays until it is over. The work asks through the
// prompter it is handed: its questions come up on the window's thread.
class JobProgressDialog : public QDialog
{
    Q_OBJECT
public:
    using Work = std::function<void(Prompter &asking, Progress &progress)>;

    JobProgressDialog(const QString &caption, Prompter &prompter, QWidget *parent = nullptr);

    // Runs the work; its error message, empty when it went through.
    QString run(const QString &firstText, Work work);
    bool isRunning() const { return m_job.isRunning(); }
    QLabel *textLine() const { return m_text; }
    QProgressBar *progressBar() const { return m_bar; }

public Q_SLOTS:
    void reject() override;

private:
    ForwardingPrompter m_asking;
    QString m_error;
    QLabel *m_text;
    QProgressBar *m_bar;
    JobWindowGuard *m_guard = nullptr;
    BackgroundJob m_job;
};
