#include "reports/output/PdfPageWriter.h"

#include "common/Progress.h"
#include "common/VeskError.h"
#include "reports/engine/ReportCancelled.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"

#include <QPageLayout>
#include <QPageSize>

namespace {
QPageLayout layoutFor(const QSizeF &size)
{
    return QPageLayout(QPageSize(size, QPageSize::Point), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}
} // namespace

PdfPageWriter::PdfPageWriter(QIODevice &device, const QString &title, const QString &fileName)
    : m_fileName(fileName)
    , m_writer(&device)
{
    ReportFonts::ensureLoaded();
    m_writer.setCreator(QStringLiteral("Velmora"));
    m_writer.setTitle(title);
    m_writer.setResolution(600);
}

void PdfPageWriter::begin(const ReportDocument &document)
{
    if (document.pageCount() > 0)
        m_writer.setPageLayout(layoutFor(document.page(0).size));
    if (!m_painter.begin(&m_writer))
        throw VeskError(QStringLiteral("PDF dosyası yazılamadı: %1").arg(m_fileName));
    m_pages.emplace(document, &m_writer);
}

void PdfPageWriter::addPages(const ReportDocument &document, Progress *progress)
{
    if (document.pageCount() <= m_written)
        return;
    if (!m_pages)
        begin(document);
    else
        m_pages->setDocument(document);
    const double scale = m_writer.resolution() / 72.0;
    for (int i = m_written; i < document.pageCount(); ++i) {
        if (progress) {
            if (progress->isCancelled())
                throw ReportCancelled();
            progress->setPercent(i * 100 / document.pageCount());
        }
        if (i > 0) {
            m_writer.setPageLayout(layoutFor(document.page(i).size));
            m_writer.newPage();
        }
        m_painter.resetTransform();
        m_painter.scale(scale, scale);
        m_pages->paint(m_painter, i);
    }
    m_written = document.pageCount();
}

void PdfPageWriter::finish()
{
    if (!m_painter.isActive() && !m_painter.begin(&m_writer))
        throw VeskError(QStringLiteral("PDF dosyası yazılamadı: %1").arg(m_fileName));
    m_painter.end();
}
