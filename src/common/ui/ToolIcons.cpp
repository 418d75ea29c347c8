#include "common/ui/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace ToolIcons {

namespace {

constexpr int Size = 24;

QPainterPath triangle(bool pointsLeft, qreal x)
{
    QPainterPath p;
    if (pointsLeft) {
        p.moveTo(x + 8, 5);
        p.lineTo(x, 12);
        p.lineTo(x + 8, 19);
    } else {
        p.moveTo(x, 5);
        p.lineTo(x + 8, 12);
        p.lineTo(x, 19);
    }
    p.closeSubpath();
    return p;
}

void drawText(QPainter &p, const QString &text, const QColor &colour)
{
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, text);
}

void draw(QPainter &p, Glyph glyph)
{
    const QColor navy(38, 64, 112);
    const QColor green(30, 130, 60);
    const QColor red(190, 40, 40);
    p.setPen(QPen(navy, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(navy);
    switch (glyph) {
    case Glyph::First:
        p.drawLine(6, 5, 6, 19);
        p.drawPath(triangle(true, 9));
        break;
    case Glyph::Prior:
        p.drawPath(triangle(true, 8));
        break;
    case Glyph::Next:
        p.drawPath(triangle(false, 8));
        break;
    case Glyph::Last:
        p.drawPath(triangle(false, 7));
        p.drawLine(18, 5, 18, 19);
        break;
    case Glyph::Insert:
        p.setPen(QPen(green, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(12, 5, 12, 19);
        p.drawLine(5, 12, 19, 12);
        break;
    case Glyph::Delete:
        p.setPen(QPen(red, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(5, 12, 19, 12);
        break;
    case Glyph::Edit: {
        QPainterPath up;
        up.moveTo(5, 16);
        up.lineTo(12, 7);
        up.lineTo(19, 16);
        up.closeSubpath();
        p.drawPath(up);
        break;
    }
    case Glyph::Post:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(green, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygon({QPoint(5, 12), QPoint(10, 17), QPoint(19, 6)}));
        break;
    case Glyph::Cancel:
        p.setPen(QPen(red, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(6, 6, 18, 18);
        p.drawLine(18, 6, 6, 18);
        break;
    case Glyph::Refresh:
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRect(5, 5, 14, 14), 60 * 16, 290 * 16);
        p.setBrush(navy);
        p.drawPolygon(QPolygon({QPoint(15, 3), QPoint(20, 7), QPoint(14, 9)}));
        break;
    case Glyph::Search:
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(4, 4, 11, 11));
        p.setPen(QPen(navy, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(14, 14, 20, 20);
        break;
    case Glyph::Save:
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(4, 4, 16, 16));
        p.setBrush(navy);
        p.drawRect(QRect(8, 4, 8, 5));
        p.drawRect(QRect(7, 13, 10, 7));
        break;
    case Glyph::Open:
        p.setBrush(QColor(230, 190, 80));
        p.setPen(QPen(QColor(150, 110, 20), 1.5));
        p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(9, 7), QPoint(11, 9), QPoint(21, 9), QPoint(21, 19), QPoint(3, 19)}));
        break;
    case Glyph::Print:
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(7, 3, 10, 6));
        p.setBrush(navy);
        p.drawRect(QRect(3, 9, 18, 8));
        p.setBrush(Qt::white);
        p.drawRect(QRect(7, 14, 10, 7));
        break;
    case Glyph::Monitor:
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(3, 4, 18, 12));
        p.drawLine(12, 16, 12, 20);
        p.drawLine(7, 20, 17, 20);
        p.setPen(QPen(green, 2));
        p.drawPolyline(QPolygon({QPoint(5, 11), QPoint(9, 11), QPoint(11, 7), QPoint(13, 14), QPoint(15, 10), QPoint(19, 10)}));
        break;
    case Glyph::FullPage:
        p.setBrush(Qt::white);
        p.drawRect(QRect(6, 3, 12, 18));
        break;
    case Glyph::PageWidth:
        p.setBrush(Qt::white);
        p.drawRect(QRect(3, 6, 18, 12));
        p.drawLine(6, 12, 18, 12);
        break;
    case Glyph::ZoomIn:
    case Glyph::ZoomOut:
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(3, 3, 13, 13));
        p.drawLine(15, 15, 20, 20);
        p.drawLine(6, 9, 13, 9);
        if (glyph == Glyph::ZoomIn)
            p.drawLine(9, 6, 9, 13);
        break;
    case Glyph::PassApprove:
        drawText(p, QStringLiteral("FM"), green);
        break;
    case Glyph::PassCancel:
        drawText(p, QStringLiteral("FM"), red);
        break;
    case Glyph::PassBalance:
        drawText(p, QStringLiteral("DN"), navy);
        break;
    case Glyph::FindFaulty:
        drawText(p, QStringLiteral("H?"), red);
        break;
    case Glyph::FindOverlap:
        drawText(p, QStringLiteral("İ?"), navy);
        break;
    }
}

} // namespace

QIcon icon(Glyph glyph)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, glyph);
    }
    return QIcon(pixmap);
}

} // namespace ToolIcons
