#include "reports/engine/ReportFonts.h"

#include "common/VeskError.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QMutex>
#include <QPaintDevice>

// The resource lives in a static library: naming it keeps its object linked.
static void initReportFontResource()
{
    Q_INIT_RESOURCE(ReportFonts);
}

namespace ReportFonts {

namespace {
bool g_loaded = false;
QMutex g_fontMutex;

// 72 dots per inch: one pixel of this image is one point.
const QImage &pointDevice()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(2835);
        i.setDotsPerMeterY(2835);
        return i;
    }();
    return image;
}

QFont plainFont(const ReportStyle &style)
{
    QFont f(style.family);
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    f.setStyleStrategy(QFont::PreferOutline);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
} // namespace

void ensureLoaded()
{
    QMutexLocker lock(&g_fontMutex);
    if (g_loaded)
        return;
    initReportFontResource();
    // Shipped with the program so that layout and PDFs do not change with the
    // machine; a report drawn in a substitute font would be silently wrong.
    const char *const files[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                 "DejaVuSans-BoldOblique.ttf", "DejaVuSansMono.ttf"};
    for (const char *name : files) {
        const QString path = QStringLiteral(":/reportfonts/") + QString::fromLatin1(name);
        if (QFontDatabase::addApplicationFont(path) < 0)
            throw VeskError(QStringLiteral("Rapor yazı tipi yüklenemedi (%1). Program kurulumu eksik; "
                                           "programı yeniden kurun.")
                                .arg(QString::fromLatin1(name)));
    }
    g_loaded = true;
}

bool familyLoaded()
{
    ensureLoaded();
    return g_loaded;
}

QFont font(const ReportStyle &style, const QPaintDevice *device)
{
    QFont f = plainFont(style);
    const int dpi = device ? device->logicalDpiY() : 72;
    f.setPointSizeF(style.pointSize * 72.0 / double(dpi > 0 ? dpi : 72));
    return f;
}

double lineHeight(const ReportStyle &style)
{
    ensureLoaded();
    return QFontMetricsF(font(style, &pointDevice()), &pointDevice()).height();
}

double textWidth(const ReportStyle &style, const QString &text)
{
    ensureLoaded();
    return QFontMetricsF(font(style, &pointDevice()), &pointDevice()).horizontalAdvance(text);
}

} // namespace ReportFonts
