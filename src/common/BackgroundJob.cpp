#include "common/BackgroundJob.h"

#include "common/ErrorText.h"

#include <QThread>

BackgroundJob::BackgroundJob(QObject *parent) : QObject(parent) {}

BackgroundJob::~BackgroundJob()
{
    // The work reports to this object: it must end first.
    cancel();
    wait();
}

bool BackgroundJob::start(Work work)
{
    if (m_running)
        return false;
    m_running = true;
    m_error.clear();
    m_stopped = false;
    m_progress.reset();
    m_thread = QThread::create([this, work = std::move(work)] {
        try {
            work(m_progress);
        } catch (...) {
            if (m_progress.isCancelled())
                m_stopped = true;
            else
                m_error = ErrorText::of(std::current_exception());
        }
    });
    m_thread->setParent(this);
    connect(m_thread, &QThread::finished, this, &BackgroundJob::workEnded);
    m_thread->start();
    return true;
}

void BackgroundJob::wait()
{
    if (m_thread)
        m_thread->wait();
}

void BackgroundJob::workEnded()
{
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
    m_running = false;
    Q_EMIT ended(m_error);
}
