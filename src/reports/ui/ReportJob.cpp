#include "reports/ui/ReportJob.h"

#include "reports/ReportGenerator.h"
#include "reports/engine/ReportCancelled.h"

#include <QtConcurrent/QtConcurrentRun>

ReportJob::ReportJob(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, &ReportJob::done);
}

void ReportJob::start(const ProgramSettings &settings, const ReportRequest &request)
{
    m_progress.reset();
    m_result.reset();
    Progress *progress = &m_progress;
    m_watcher.setFuture(QtConcurrent::run([settings, request, progress]() -> Outcome {
        Outcome outcome;
        try {
            outcome.report = std::make_shared<GeneratedReport>(ReportGenerator(settings).generate(request, progress));
        } catch (const ReportCancelled &) {
            outcome.cancelled = true;
        } catch (const VeskError &e) {
            outcome.error = e.message();
        } catch (const std::exception &e) {
            outcome.error = QString::fromUtf8(e.what());
        }
        return outcome;
    }));
}

void ReportJob::done()
{
    const Outcome outcome = m_watcher.result();
    if (outcome.cancelled) {
        Q_EMIT cancelled();
    } else if (!outcome.error.isEmpty()) {
        Q_EMIT failed(outcome.error);
    } else {
        m_result = outcome.report;
        Q_EMIT finished();
    }
}
