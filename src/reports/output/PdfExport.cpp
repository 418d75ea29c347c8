#include "reports/output/PdfExport.h"

#include "common/VeskError.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/output/PagePainter.h"
#include "reports/output/SafeFileWrite.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace PdfExport {

void write(const ReportDocument &document, const QString &fileName)
{
    ReportFonts::ensureLoaded();
    SafeFileWrite::write(fileName, [&](QIODevice &device) {
        QPdfWriter writer(&device);
        writer.setCreator(QStringLiteral("Velmora"));
        writer.setTitle(document.title);
        writer.setResolution(600);
        const auto layoutFor = [](const QSizeF &size) {
            return QPageLayout(QPageSize(size, QPageSize::Point), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
        };
        if (document.pageCount() > 0)
            writer.setPageLayout(layoutFor(document.page(0).size));
        QPainter painter;
        if (!painter.begin(&writer))
            throw VeskError(QStringLiteral("PDF dosyası yazılamadı: %1").arg(fileName));
        const double scale = writer.resolution() / 72.0;
        PagePainter pages(document, &writer);
        for (int i = 0; i < document.pageCount(); ++i) {
            if (i > 0) {
                writer.setPageLayout(layoutFor(document.page(i).size));
                writer.newPage();
            }
            painter.resetTransform();
            painter.scale(scale, scale);
            pages.paint(painter, i);
        }
        painter.end();
    });
}

} // namespace PdfExport
