#include "reports/output/PdfExport.h"

#include "reports/engine/PageSinkScope.h"
#include "reports/engine/ReportDocument.h"
#include "reports/output/PdfPageWriter.h"
#include "reports/output/SafeFileWrite.h"

#include <QElapsedTimer>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace PdfExport {

namespace {
// Pages handed from the generating thread to the writing one. A copy of the
// pages costs about as much as painting a few of them, so one goes out only
// when the writer has run dry or some time has passed.
class PageHandOver
{
public:
    void offer(const ReportDocument &document)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopped || (!m_writerWaiting && m_sinceOffered.isValid() && m_sinceOffered.elapsed() < 50))
                return;
            m_latest = document.snapshot(document.pageCount());
            m_sinceOffered.start();
        }
        m_changed.notify_one();
    }
    void finish(const ReportDocument *document, std::exception_ptr failure)
    {
        {
            std::lock_guard lock(m_mutex);
            m_final = document;
            m_failure = failure;
            m_done = true;
        }
        m_changed.notify_one();
    }
    // The writer gives up: later pages are not copied any more.
    void stop()
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    // Waits for newer pages; null once the generation has ended.
    std::shared_ptr<ReportDocument> next()
    {
        std::unique_lock lock(m_mutex);
        m_writerWaiting = true;
        m_changed.wait(lock, [this] { return m_latest || m_done; });
        m_writerWaiting = false;
        return std::exchange(m_latest, nullptr);
    }
    const ReportDocument *finalDocument() const { return m_final; }
    std::exception_ptr failure() const { return m_failure; }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::shared_ptr<ReportDocument> m_latest;
    QElapsedTimer m_sinceOffered;
    bool m_writerWaiting = false;
    bool m_stopped = false;
    bool m_done = false;
    const ReportDocument *m_final = nullptr;
    std::exception_ptr m_failure;
};
} // namespace

void write(const ReportDocument &document, const QString &fileName, Progress *progress)
{
    SafeFileWrite::write(fileName, [&](QIODevice &device) {
        PdfPageWriter writer(device, document.title, fileName);
        writer.addPages(document, progress);
        writer.finish();
    });
}

void writeWhileGenerating(const std::function<const ReportDocument &()> &generate, const QString &fileName)
{
    PageHandOver handOver;
    std::thread worker([&] {
        const ReportDocument *document = nullptr;
        std::exception_ptr failure;
        try {
            const PageSinkScope scope([&](const ReportDocument &pages) { handOver.offer(pages); });
            document = &generate();
        } catch (...) {
            failure = std::current_exception();
        }
        handOver.finish(document, failure);
    });
    std::exception_ptr writeFailure;
    try {
        SafeFileWrite::write(fileName, [&](QIODevice &device) {
            std::unique_ptr<PdfPageWriter> writer;
            while (const std::shared_ptr<ReportDocument> pages = handOver.next()) {
                if (!writer)
                    writer = std::make_unique<PdfPageWriter>(device, pages->title, fileName);
                writer->addPages(*pages);
            }
            // The generation has ended: a failed one leaves no file.
            if (handOver.failure())
                std::rethrow_exception(handOver.failure());
            const ReportDocument &document = *handOver.finalDocument();
            if (!writer)
                writer = std::make_unique<PdfPageWriter>(device, document.title, fileName);
            writer->addPages(document);
            writer->finish();
        });
    } catch (...) {
        writeFailure = std::current_exception();
    }
    handOver.stop();
    worker.join();
    if (writeFailure)
        std::rethrow_exception(writeFailure);
}

} // namespace PdfExport
