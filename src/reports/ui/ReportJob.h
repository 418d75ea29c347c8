#pragma once

#include "common/BackgroundJob.h"
#include "reports/GeneratedReport.h"
#include "reports/ReportRequest.h"
#include "settings/ProgramSettings.h"

#include <QObject>

#include <memory>

// One report generation on a worker thread with its own connection; the
// outcome arrives as exactly one of the three signals. Before it, the pages
// laid out so far arrive now and then (the first one at once) for a preview
// that shows them while the rest is being generated. Destroying the job
// stops the generation and waits for its worker.
class ReportJob : public QObject
{
    Q_OBJECT
public:
    explicit ReportJob(QObject *parent = nullptr);

    void start(const ProgramSettings &settings, const ReportRequest &request);
    bool isRunning() const { return m_job.isRunning(); }
    Progress &progress() { return m_job.progress(); }
    // The least time between two pagesReady of one run (the first page
    // always goes out at once).
    void setPublishInterval(int ms) { m_publishIntervalMs = ms; }
    std::shared_ptr<GeneratedReport> result() const { return m_result; }

Q_SIGNALS:
    // A copy of the finished pages so far; the document keeps growing.
    void pagesReady(std::shared_ptr<ReportDocument> pages);
    void finished();
    void failed(const QString &message);
    void cancelled();

private:
    void done(const QString &error);

    int m_publishIntervalMs = 250;
    std::shared_ptr<GeneratedReport> m_result;
    bool m_cancelled = false;
    BackgroundJob m_job; // last: its work writes the members above
};
