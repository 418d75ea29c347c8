#pragma once

#include "common/Prompter.h"

#include <QObject>

#include <functional>

class BackgroundJob;
class QLabel;
class QProgressBar;
class QWidget;

// Keeps a window open while its long work runs. A close (the title bar, the
// main window closing its children) and Escape, through mayClose(), are
// refused meanwhile: with the stop question when the work can be stopped,
// with a message otherwise. It also shows the job's progress.
class JobWindowGuard : public QObject
{
public:
    // busy: whether the work runs; the job's own run when not given.
    JobWindowGuard(QWidget *window, Prompter &prompter, BackgroundJob *job, std::function<bool()> busy = {});

    // Yes to the question calls `stop` (the job's cancel when none is given).
    void setStopQuestion(const QString &caption, const QString &question, Prompter::Button defaultButton,
                         Prompter::Icon icon = Prompter::Icon::Warning, std::function<void()> stop = {});
    void showProgress(QProgressBar *bar, QLabel *text = nullptr);
    // For reject(): true when nothing runs; otherwise asks or tells.
    bool mayClose();

    static QString busyText() { return QStringLiteral("İşlem sürüyor; pencere işlem bitince kapatılabilir."); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    Prompter &m_prompter;
    BackgroundJob *m_job;
    std::function<bool()> m_busy;
    std::function<void()> m_stop;
    QString m_caption;
    QString m_question;
    Prompter::Button m_default = Prompter::No;
    Prompter::Icon m_icon = Prompter::Icon::Warning;
};
