#pragma once

#include "common/Progress.h"
#include "reports/GeneratedReport.h"
#include "reports/ReportRequest.h"
#include "settings/ProgramSettings.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>

// One report generation on a worker thread with its own connection; the
// outcome arrives as exactly one of the three signals.
class ReportJob : public QObject
{
    Q_OBJECT
public:
    explicit ReportJob(QObject *parent = nullptr);

    void start(const ProgramSettings &settings, const ReportRequest &request);
    bool isRunning() const { return m_watcher.isRunning(); }
    Progress &progress() { return m_progress; }
    std::shared_ptr<GeneratedReport> result() const { return m_result; }

Q_SIGNALS:
    void finished();
    void failed(const QString &message);
    void cancelled();

private:
    struct Outcome
    {
        std::shared_ptr<GeneratedReport> report;
        QString error;
        bool cancelled = false;
    };
    void done();

    Progress m_progress;
    QFutureWatcher<Outcome> m_watcher;
    std::shared_ptr<GeneratedReport> m_result;
};
