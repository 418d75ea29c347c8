#include "reports/output/SvgExport.h"

#include "reports/engine/ReportDocument.h"
#include "reports/output/ImageExport.h"
#include "reports/output/SafeFileWrite.h"

#include <QColor>

namespace SvgExport {

namespace {
QString num(double v)
{
    return QString::number(v, 'f', 2);
}

QString colour(quint32 argb)
{
    return QColor::fromRgba(argb).name(QColor::HexRgb);
}
} // namespace

QByteArray page(const ReportDocument &document, int pageIndex)
{
    const ReportPage &p = document.page(pageIndex);
    QString out;
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1pt\" height=\"%2pt\" "
                          "viewBox=\"0 0 %1 %2\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n")
               .arg(num(p.size.width()), num(p.size.height()));
    int clipId = 0;
    for (const ReportItem &item : p.items) {
        if (item.style < 0 || item.style >= document.styles().size())
            continue;
        const ReportStyle &s = document.style(item.style);
        const QRectF &r = item.rect;
        switch (item.kind) {
        case ItemKind::Text: {
            if (item.ref < 0 || item.ref >= document.strings().size())
                break;
            if (qAlpha(s.fill) != 0)
                out += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                           .arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()), colour(s.fill));
            const int h = s.alignment & 0x0f;
            QString anchor = QStringLiteral("start");
            double x = r.left();
            if (h & 0x0002) { // right
                anchor = QStringLiteral("end");
                x = r.right();
            } else if (h & 0x0004) { // centre
                anchor = QStringLiteral("middle");
                x = r.center().x();
            }
            const double baseline = r.center().y() + s.pointSize * 0.35;
            QString clip;
            if (s.clip) {
                out += QStringLiteral("<clipPath id=\"c%1\"><rect x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\"/></clipPath>\n")
                           .arg(clipId)
                           .arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()));
                clip = QStringLiteral(" clip-path=\"url(#c%1)\"").arg(clipId++);
            }
            out += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"%3\" font-size=\"%4\" fill=\"%5\" "
                                  "text-anchor=\"%6\" xml:space=\"preserve\"%7%8%9>%10</text>\n")
                       .arg(num(x), num(baseline), s.family.toHtmlEscaped(), num(s.pointSize), colour(s.colour), anchor,
                            s.bold ? QStringLiteral(" font-weight=\"bold\"") : QString(),
                            s.italic ? QStringLiteral(" font-style=\"italic\"") : QString(), clip)
                       .arg(document.string(item.ref).toHtmlEscaped());
            break;
        }
        case ItemKind::Line:
            out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>\n")
                       .arg(num(r.left()), num(r.top()), num(r.right()), num(r.bottom()), colour(s.colour), num(s.penWidth));
            break;
        case ItemKind::Rect:
            out += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"%6\" "
                                  "stroke-width=\"%7\"/>\n")
                       .arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()),
                            qAlpha(s.fill) ? colour(s.fill) : QStringLiteral("none"), colour(s.colour), num(s.penWidth));
            break;
        case ItemKind::Image:
            if (item.ref < 0 || item.ref >= document.images().size())
                break;
            out += QStringLiteral("<image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" href=\"data:image/png;base64,%5\"/>\n")
                       .arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()),
                            QString::fromLatin1(document.images().at(item.ref).toBase64()));
            break;
        }
    }
    out += QStringLiteral("</svg>\n");
    return out.toUtf8();
}

QStringList write(const ReportDocument &document, const QString &fileName)
{
    QStringList written;
    for (int i = 0; i < document.pageCount(); ++i) {
        const QString name = ImageExport::pageFileName(fileName, i);
        SafeFileWrite::writeBytes(name, page(document, i));
        written.append(name);
    }
    return written;
}

} // namespace SvgExport
