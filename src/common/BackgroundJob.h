#pragma once

#include "common/Progress.h"

#include <QObject>
#include <QString>

#include <functional>

class QThread;

// Long work on a thread of its own, one run at a time: its progress, a
// cancel request the work polls, and one ended() on the owner's thread that
// carries the user's message when the work threw. The work opens its own
// database connection. Destroying the job asks the work to stop and waits
// for it, so the work may write into members of its owner declared before
// the job.
class BackgroundJob : public QObject
{
    Q_OBJECT
public:
    using Work = std::function<void(Progress &progress)>;

    explicit BackgroundJob(QObject *parent = nullptr);
    ~BackgroundJob() override;

    // Starts `work` unless a run is going on (false then).
    bool start(Work work);
    // True from start() until ended() has been emitted.
    bool isRunning() const { return m_running; }
    Progress &progress() { return m_progress; }
    void cancel() { m_progress.requestCancel(); }
    // The last run threw after a cancel request: it stopped, it did not fail.
    bool wasStopped() const { return m_stopped; }
    // Blocks until the work has returned (for an owner about to go).
    void wait();

Q_SIGNALS:
    // The work has returned; `error` is empty unless it threw unasked.
    void ended(const QString &error);

private:
    void workEnded();

    Progress m_progress;
    QThread *m_thread = nullptr;
    QString m_error;
    bool m_running = false;
    bool m_stopped = false;
};
