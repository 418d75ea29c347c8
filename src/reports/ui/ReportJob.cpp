#include "reports/ui/ReportJob.h"

#include "reports/ReportGenerator.h"
#include "reports/engine/PageSinkScope.h"
#include "reports/engine/ReportCancelled.h"

#include <QElapsedTimer>
#include <QtConcurrent/QtConcurrentRun>

ReportJob::ReportJob(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, &ReportJob::done);
}

ReportJob::~ReportJob()
{
    // The worker reports to this object: it must end first.
    m_progress.requestCancel();
    m_watcher.waitForFinished();
}

void ReportJob::start(const ProgramSettings &settings, const ReportRequest &request)
{
    m_progress.reset();
    m_result.reset();
    Progress *progress = &m_progress;
    // Often enough that the page count visibly grows, seldom enough that the
    // copies cost little next to the layout.
    const qint64 interval = m_publishIntervalMs;
    m_watcher.setFuture(QtConcurrent::run([this, settings, request, progress, interval]() -> Outcome {
        Outcome outcome;
        QElapsedTimer sincePublished;
        ReportDocument::PageSink publish = [this, interval, &sincePublished](const ReportDocument &document) {
            if (sincePublished.isValid() && sincePublished.elapsed() < interval)
                return;
            sincePublished.start();
            std::shared_ptr<ReportDocument> pages = document.snapshot(document.pageCount());
            // Queued to this object's thread; dropped if the job is gone.
            QMetaObject::invokeMethod(
                this, [this, pages] { Q_EMIT pagesReady(pages); }, Qt::QueuedConnection);
        };
        try {
            const PageSinkScope scope(std::move(publish));
            outcome.report = std::make_shared<GeneratedReport>(ReportGenerator(settings).generate(request, progress));
            outcome.report->document->setPageSink(nullptr);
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
