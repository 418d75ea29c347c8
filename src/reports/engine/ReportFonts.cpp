#include "reports/engine/ReportFonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QMutex>
#include <QPaintDevice>
#include <QStringList>

namespace ReportFonts {

namespace {
bool g_loaded = false;
bool g_familyFound = false;
QMutex g_mutex;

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
    QMutexLocker lock(&g_mutex);
    if (g_loaded)
        return;
    g_loaded = true;
    const char *const files[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                 "DejaVuSans-BoldOblique.ttf", "DejaVuSansMono.ttf"};
    // The installed package brings its own copy; a build tree uses the
    // system's.
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    const QStringList dirs{appDir + QStringLiteral("/../share/vesk/fonts/"),
                           QStringLiteral("/usr/share/fonts/truetype/dejavu/")};
    for (const char *name : files) {
        for (const QString &dir : dirs) {
            const QString path = dir + QString::fromLatin1(name);
            if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) {
                g_familyFound = true;
                break;
            }
        }
    }
}

bool familyLoaded()
{
    ensureLoaded();
    return g_familyFound;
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
