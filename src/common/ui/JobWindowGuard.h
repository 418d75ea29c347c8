#pragma once

#include "common/Prompter.h"

#include <QObject>
#include <QString>

#include <functional>

class BackgroundJob;
class QLabel;
class QProgressBar;
class QWidget;

// Keeps a window open while its long work runs. A close (the title bar's
// button, the main window closing its children) and Escape, through
// mayClose(), are refused while the work runs: with the window's stop
// question when the work can be stopped, with a message otherwise. It also
// shows the job's progress.
class JobWindowGuard : public QObject
{
public:
    // busy: whether the window's work runs (the job's own run when not given).
    JobWindowGuard(QWidget *window, Prompter &prompter, std::function<bool()> busy, BackgroundJob *job = nullptr);
    JobWindowGuard(QWidget *window, Prompter &prompter, BackgroundJob &job);

    // Escape and closing ask this while the work runs; Yes calls `stop`
    // (the job's cancel when none is given).
    void setStopQuestion(const QString &caption, const QString &question, Prompter::Button defaultButton,
                         Prompter::Icon icon = Prompter::Icon::Warning, std::function<void()> stop = {});
    void showProgress(QProgressBar *bar, QLabel *text = nullptr);

    // For reject(): true when nothing runs; otherwise asks or tells and
    // returns false.
    bool mayClose();

    static QString busyText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    Prompter &m_prompter;
    BackgroundJob *m_job = nullptr;
    std::function<bool()> m_busy;
    std::function<void()> m_stop;
    QString m_caption;
    QString m_question;
    Prompter::Button m_default = Prompter::No;
    Prompter::Icon m_icon = Prompter::Icon::Warning;
};
