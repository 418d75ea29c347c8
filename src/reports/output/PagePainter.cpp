#include "reports/output/PagePainter.h"

#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"

#include <QImage>
#include <QPainter>

namespace PagePainter {

void paint(QPainter &painter, const ReportDocument &document, int pageIndex, const QPaintDevice *device)
{
    const ReportPage &page = document.page(pageIndex);
    painter.fillRect(QRectF(QPointF(0, 0), page.size), Qt::white);
    // One font object per style, set only when the style changes.
    QList<QFont> fonts(document.styles().size());
    QList<bool> made(document.styles().size(), false);
    int currentFont = -1;
    QRgb currentPen = 0;
    bool penSet = false;
    for (const ReportItem &item : page.items) {
        if (item.style < 0 || item.style >= document.styles().size())
            continue;
        const ReportStyle &style = document.style(item.style);
        switch (item.kind) {
        case ItemKind::Text: {
            if (item.ref < 0 || item.ref >= document.strings().size())
                break;
            if (qAlpha(style.fill) != 0)
                painter.fillRect(item.rect, QColor::fromRgba(style.fill));
            if (currentFont != item.style) {
                if (!made.at(item.style)) {
                    fonts[item.style] = ReportFonts::font(style, device);
                    made[item.style] = true;
                }
                painter.setFont(fonts.at(item.style));
                currentFont = item.style;
            }
            if (!penSet || currentPen != style.colour) {
                painter.setPen(QColor::fromRgba(style.colour));
                currentPen = style.colour;
                penSet = true;
            }
            const int flags = style.alignment | Qt::TextSingleLine | (style.clip ? 0 : Qt::TextDontClip);
            painter.drawText(item.rect, flags, document.string(item.ref));
            break;
        }
        case ItemKind::Line:
        case ItemKind::Rect: {
            QPen pen(QColor::fromRgba(style.colour));
            pen.setWidthF(style.penWidth);
            painter.setPen(pen);
            penSet = false;
            if (item.kind == ItemKind::Line) {
                painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            } else {
                if (qAlpha(style.fill) != 0)
                    painter.fillRect(item.rect, QColor::fromRgba(style.fill));
                painter.drawRect(item.rect);
            }
            break;
        }
        case ItemKind::Image: {
            if (item.ref < 0 || item.ref >= document.images().size())
                break;
            QImage image;
            if (image.loadFromData(document.images().at(item.ref), "PNG"))
                painter.drawImage(item.rect, image);
            break;
        }
        }
    }
}

} // namespace PagePainter
