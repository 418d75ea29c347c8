#pragma once

#include "reports/output/PagePainter.h"

#include <QPainter>
#include <QPdfWriter>

#include <optional>

class Progress;
class QIODevice;
class ReportDocument;

// One PDF written page by page (creator "Velmora", fonts embedded). The
// pages may come from successive copies of a report that is still growing:
// their pools only ever grow, so what was measured and shaped for one copy
// holds for the next.
class PdfPageWriter
{
public:
    // fileName: named in the error messages.
    PdfPageWriter(QIODevice &device, const QString &title, const QString &fileName);

    // Paints the pages of `document` from pagesWritten() on; with a
    // progress, reports each page and throws ReportCancelled when asked to stop.
    void addPages(const ReportDocument &document, Progress *progress = nullptr);
    // Ends the file (a report without pages gets one empty page). Throws
    // VeskError when the file could not be written.
    void finish();
    int pagesWritten() const { return m_written; }

private:
    void begin(const ReportDocument &document);

    QString m_fileName;
    QPdfWriter m_writer;
    QPainter m_painter;
    std::optional<PagePainter> m_pages;
    int m_written = 0;
};
