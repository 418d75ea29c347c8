#include "common/ui/JobWindowGuard.h"

#include "common/BackgroundJob.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>

JobWindowGuard::JobWindowGuard(QWidget *window, Prompter &prompter, std::function<bool()> busy, BackgroundJob *job)
    : QObject(window)
    , m_window(window)
    , m_prompter(prompter)
    , m_job(job)
    , m_busy(std::move(busy))
{
    window->installEventFilter(this);
}

JobWindowGuard::JobWindowGuard(QWidget *window, Prompter &prompter, BackgroundJob &job)
    : JobWindowGuard(window, prompter, [&job] { return job.isRunning(); }, &job)
{
}

QString JobWindowGuard::busyText()
{
    return QStringLiteral("İşlem sürüyor; pencere işlem bitince kapatılabilir.");
}

void JobWindowGuard::setStopQuestion(const QString &caption, const QString &question, Prompter::Button defaultButton,
                                     Prompter::Icon icon, std::function<void()> stop)
{
    m_caption = caption;
    m_question = question;
    m_default = defaultButton;
    m_icon = icon;
    m_stop = std::move(stop);
}

void JobWindowGuard::showProgress(QProgressBar *bar, QLabel *text)
{
    if (bar)
        connect(&m_job->progress(), &Progress::percentChanged, bar, &QProgressBar::setValue);
    if (text)
        connect(&m_job->progress(), &Progress::textChanged, text, &QLabel::setText);
}

bool JobWindowGuard::mayClose()
{
    if (!m_busy())
        return true;
    if (m_question.isEmpty()) {
        m_prompter.warning(m_window->windowTitle(), busyText());
        return false;
    }
    const Prompter::Button answer =
        m_prompter.question(m_caption, m_question, Prompter::Yes | Prompter::No, m_default, m_icon);
    // The work may have ended while the question was open.
    if (answer == Prompter::Yes && m_busy()) {
        if (m_stop)
            m_stop();
        else if (m_job)
            m_job->cancel();
    }
    return false;
}

bool JobWindowGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close && m_busy()) {
        event->ignore();
        mayClose();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
