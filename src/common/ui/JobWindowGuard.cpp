#include "common/ui/JobWindowGuard.h"

#include "common/BackgroundJob.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

JobWindowGuard::JobWindowGuard(QWidget *window, Prompter &prompter, BackgroundJob *job, std::function<bool()> busy)
    : QObject(window)
    , m_window(window)
    , m_prompter(prompter)
    , m_job(job)
    , m_busy(busy ? std::move(busy) : [job] { return job->isRunning(); })
    , m_stop([job] { job->cancel(); })
{
    window->installEventFilter(this);
}

void JobWindowGuard::setStopQuestion(const QString &caption, const QString &question, Prompter::Button defaultButton,
                                     Prompter::Icon icon, std::function<void()> stop)
{
    m_caption = caption;
    m_question = question;
    m_default = defaultButton;
    m_icon = icon;
    if (stop)
        m_stop = std::move(stop);
}

void JobWindowGuard::showProgress(QProgressBar *bar, QLabel *text)
{
    connect(&m_job->progress(), &Progress::percentChanged, bar, &QProgressBar::setValue);
    if (text)
        connect(&m_job->progress(), &Progress::textChanged, text, &QLabel::setText);
}

bool JobWindowGuard::mayClose()
{
    if (!m_busy())
        return true;
    if (m_question.isEmpty())
        m_prompter.warning(m_window->windowTitle(), busyText());
    // The work may have ended while the question was open.
    else if (m_prompter.question(m_caption, m_question, Prompter::Yes | Prompter::No, m_default, m_icon) == Prompter::Yes
             && m_busy())
        m_stop();
    return false;
}

bool JobWindowGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::Close || !m_busy())
        return QObject::eventFilter(watched, event);
    event->ignore();
    mayClose();
    return true;
}
