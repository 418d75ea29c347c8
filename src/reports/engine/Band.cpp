#include "reports/engine/Band.h"

void Band::addLine(double height)
{
    m_lines.append(Line{height, {}, {}});
}

Band::Line &Band::current()
{
    if (m_lines.isEmpty())
        addLine(0);
    return m_lines.last();
}

void Band::text(double x, double width, const QString &text, int style, const QString &column, double y,
                double height)
{
    Line &line = current();
    const double h = height < 0 ? line.height - y : height;
    line.pieces.append(Piece{QRectF(x, y, width, h), ItemKind::Text, text, -1, style, column});
}

void Band::rule(double x1, double x2, double y, int style)
{
    current().pieces.append(Piece{QRectF(x1, y, x2 - x1, 0), ItemKind::Line, {}, -1, style, {}});
}

void Band::frame(const QRectF &rect, int style)
{
    current().pieces.append(Piece{rect, ItemKind::Rect, {}, -1, style, {}});
}

void Band::image(const QRectF &rect, int imageId)
{
    current().pieces.append(Piece{rect, ItemKind::Image, {}, imageId, 0, {}});
}

double Band::height() const
{
    double h = 0;
    for (const Line &line : m_lines)
        h += line.height;
    return h;
}
