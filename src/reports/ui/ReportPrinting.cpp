#include "reports/ui/ReportPrinting.h"

#include "common/Progress.h"
#include "common/VeskError.h"
#include "reports/engine/ReportCancelled.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/output/PagePainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace ReportPrinting {

QList<int> pageOrder(int first, int last, int copies, bool collate)
{
    QList<int> order;
    copies = qMax(1, copies);
    if (collate) {
        for (int c = 0; c < copies; ++c)
            for (int p = first; p <= last; ++p)
                order.append(p);
    } else {
        for (int p = first; p <= last; ++p)
            for (int c = 0; c < copies; ++c)
                order.append(p);
    }
    return order;
}

void print(QPrinter &printer, const ReportDocument &document, int first, int last, Progress *progress)
{
    ReportFonts::ensureLoaded();
    first = qBound(1, first, document.pageCount());
    last = qBound(first, last, document.pageCount());
    // A printer that makes the copies itself gets each page once.
    const bool selfCopies = printer.supportsMultipleCopies();
    const QList<int> order = selfCopies ? pageOrder(first, last, 1, true)
                                        : pageOrder(first, last, printer.copyCount(), printer.collateCopies());
    if (!selfCopies)
        printer.setCopyCount(1);
    printer.setFullPage(true);
    const QSizeF firstSize = document.page(first - 1).size;
    printer.setPageLayout(QPageLayout(QPageSize(firstSize, QPageSize::Point),
                                      firstSize.width() > firstSize.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&printer))
        throw VeskError(QStringLiteral("Yazıcı başlatılamadı: %1").arg(printer.printerName()));
    PagePainter pages(document, &printer);
    bool firstPage = true;
    for (qsizetype i = 0; i < order.size(); ++i) {
        const int page = order.at(i);
        if (progress) {
            if (progress->isCancelled()) {
                printer.abort();
                painter.end();
                throw ReportCancelled();
            }
            progress->setPercent(int(i * 100 / order.size()));
        }
        if (!firstPage)
            printer.newPage();
        firstPage = false;
        const QRectF target = printer.pageLayout().fullRectPixels(printer.resolution());
        const QSizeF size = document.page(page - 1).size;
        const double scale = qMin(target.width() / size.width(), target.height() / size.height());
        painter.resetTransform();
        painter.scale(scale, scale);
        pages.paint(painter, page - 1);
    }
    painter.end();
}

} // namespace ReportPrinting
