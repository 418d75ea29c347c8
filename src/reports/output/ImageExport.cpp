#include "reports/output/ImageExport.h"

#include "common/VeskError.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/output/PagePainter.h"
#include "reports/output/SafeFileWrite.h"

#include <QFileInfo>
#include <QPainter>

namespace ImageExport {

QImage render(const ReportDocument &document, int pageIndex, int dpi)
{
    ReportFonts::ensureLoaded();
    const QSizeF size = document.page(pageIndex).size;
    const double scale = dpi / 72.0;
    QImage image(qMax(1, qRound(size.width() * scale)), qMax(1, qRound(size.height() * scale)), QImage::Format_RGB32);
    const int dpm = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    PagePainter::paint(painter, document, pageIndex, &image);
    painter.end();
    return image;
}

QString pageFileName(const QString &fileName, int pageIndex)
{
    if (pageIndex == 0)
        return fileName;
    const QFileInfo info(fileName);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_%1").arg(pageIndex + 1) + suffix;
}

QStringList write(const ReportDocument &document, const QString &fileName, const char *format, int dpi)
{
    QStringList written;
    for (int i = 0; i < document.pageCount(); ++i) {
        const QString name = pageFileName(fileName, i);
        const QImage image = render(document, i, dpi);
        // PNG's quality is its compression: the default packs a page into
        // a fiftieth of the uncompressed size; JPEG keeps its 90.
        const int quality = qstrcmp(format, "png") == 0 ? -1 : 90;
        SafeFileWrite::write(name, [&](QIODevice &device) {
            if (!image.save(&device, format, quality))
                throw VeskError(QStringLiteral("Resim dosyası yazılamadı: %1").arg(name));
        });
        written.append(name);
    }
    return written;
}

} // namespace ImageExport
