#include "reports/ui/ReportJob.h"

#include "reports/ReportGenerator.h"
#include "reports/engine/PageSinkScope.h"
#include "reports/engine/ReportCancelled.h"

#include <QElapsedTimer>

ReportJob::ReportJob(QObject *parent) : QObject(parent)
{
    connect(&m_job, &BackgroundJob::ended, this, &ReportJob::done);
}

void ReportJob::start(const ProgramSettings &settings, const ReportRequest &request)
{
    m_result.reset();
    m_cancelled = false;
    // Often enough that the page count visibly grows, seldom enough that the
    // copies cost little next to the layout.
    m_job.start([this, settings, request, interval = qint64(m_publishIntervalMs)](Progress &progress) {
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
            m_result = std::make_shared<GeneratedReport>(ReportGenerator(settings).generate(request, &progress));
            m_result->document->setPageSink(nullptr);
        } catch (const ReportCancelled &) {
            m_result.reset();
            m_cancelled = true;
        }
    });
}

void ReportJob::done(const QString &error)
{
    if (m_cancelled)
        Q_EMIT cancelled();
    else if (!error.isEmpty())
        Q_EMIT failed(error);
    else
        Q_EMIT finished();
}
