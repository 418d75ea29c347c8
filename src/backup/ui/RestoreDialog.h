#pragma once

#include "backup/RestoreJob.h"
#include "common/BackgroundJob.h"
#include "common/ForwardingPrompter.h"

#include <QDialog>

class JobWindowGuard;
class QLabel;
class QProgressBar;

// "Geri Yükleme": restores a backup zip on a worker thread behind a progress
// bar. The restore's own question (what the zip holds, go on?) is asked from
// there; the outcome is told and the window closes. The caller closes the
// tables before and opens them again after.
class RestoreDialog : public QDialog
{
    Q_OBJECT
public:
    RestoreDialog(const ProgramSettings &settings, const QString &zipPath, Moment now, Prompter &prompter,
                  QWidget *parent = nullptr);

    void start();
    bool isRunning() const { return m_job.isRunning(); }
    const RestoreOutcome &outcome() const { return m_outcome; }
    QLabel *textLine() const { return m_text; }
    QProgressBar *progressBar() const { return m_bar; }

Q_SIGNALS:
    void restoreFinished(bool restored);

public Q_SLOTS:
    int exec() override;
    void reject() override;

private:
    void finished(const QString &error);

    RestoreJob m_restore;
    Prompter &m_prompter;
    ForwardingPrompter m_asking;
    RestoreOutcome m_outcome;
    QLabel *m_text;
    QProgressBar *m_bar;
    JobWindowGuard *m_guard = nullptr;
    BackgroundJob m_job; // last: its work writes the members above
};
