#include "reports/output/PagePainter.h"

#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>

PagePainter::PagePainter(const ReportDocument &document, const QPaintDevice *device)
    : m_document(&document), m_device(device), m_styles(document.styles().size())
{
}

void PagePainter::setDocument(const ReportDocument &document)
{
    m_document = &document;
    m_styles.resize(document.styles().size());
}

PagePainter::StyleCache &PagePainter::cache(int style)
{
    std::optional<StyleCache> &entry = m_styles[style];
    if (!entry) {
        entry.emplace();
        entry->font = ReportFonts::font(m_document->style(style), m_device);
        entry->metrics.emplace(entry->font, m_device);
    }
    return *entry;
}

double PagePainter::width(int style, int text)
{
    const quint64 key = (quint64(quint32(style)) << 32) | quint32(text);
    const auto it = m_widths.constFind(key);
    if (it != m_widths.cend())
        return it.value();
    const double w = cache(style).metrics->horizontalAdvance(m_document->string(text));
    m_widths.insert(key, w);
    return w;
}

const QList<QGlyphRun> &PagePainter::glyphs(int style, int text)
{
    // Shaped once per style and text: attendance reports repeat their texts.
    const quint64 key = (quint64(quint32(style)) << 32) | quint32(text);
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end())
        return it.value();
    QTextLayout layout(m_document->string(text), cache(style).font, const_cast<QPaintDevice *>(m_device));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs;
    if (line.isValid())
        runs = line.glyphRuns();
    return m_glyphs.insert(key, runs).value();
}

void PagePainter::queue(QPainter &painter, const QGlyphRun &run, const QPointF &origin)
{
    if (!m_pending.indexes.isEmpty() && !(m_pending.font == run.rawFont()))
        flush(painter);
    if (m_pending.indexes.isEmpty())
        m_pending.font = run.rawFont();
    m_pending.indexes += run.glyphIndexes();
    for (const QPointF &p : run.positions())
        m_pending.positions.append(p + origin);
}

void PagePainter::flush(QPainter &painter)
{
    if (m_pending.indexes.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(m_pending.font);
    run.setGlyphIndexes(m_pending.indexes);
    run.setPositions(m_pending.positions);
    painter.drawGlyphRun(QPointF(0, 0), run);
    m_pending.indexes.clear();
    m_pending.positions.clear();
}

void PagePainter::paint(QPainter &painter, const ReportDocument &document, int pageIndex, const QPaintDevice *device)
{
    PagePainter(document, device).paint(painter, pageIndex);
}

void PagePainter::paint(QPainter &painter, int pageIndex)
{
    const ReportPage &page = m_document->page(pageIndex);
    painter.fillRect(QRectF(QPointF(0, 0), page.size), Qt::white);
    int currentFont = -1;
    QRgb currentPen = 0;
    bool penSet = false;
    for (const ReportItem &item : page.items) {
        if (item.style < 0 || item.style >= m_document->styles().size())
            continue;
        const ReportStyle &style = m_document->style(item.style);
        switch (item.kind) {
        case ItemKind::Text: {
            if (item.ref < 0 || item.ref >= m_document->strings().size())
                break;
            const QString &text = m_document->string(item.ref);
            if (qAlpha(style.fill) != 0) {
                flush(painter);
                painter.fillRect(item.rect, QColor::fromRgba(style.fill));
            }
            if (text.isEmpty())
                break;
            StyleCache &c = cache(item.style);
            if (currentFont != item.style || currentPen != style.colour)
                flush(painter);
            if (currentFont != item.style) {
                painter.setFont(c.font);
                currentFont = item.style;
            }
            if (!penSet || currentPen != style.colour) {
                painter.setPen(QColor::fromRgba(style.colour));
                currentPen = style.colour;
                penSet = true;
            }
            // The font is sized for the device so that its metrics are in points.
            const double w = width(item.style, item.ref);
            if (w > item.rect.width() + 0.01 && style.clip) {
                flush(painter);
                painter.drawText(item.rect, style.alignment | Qt::TextSingleLine, text);
                break;
            }
            double x = item.rect.left();
            if (style.alignment & Qt::AlignRight)
                x = item.rect.right() - w;
            else if (style.alignment & Qt::AlignHCenter)
                x = item.rect.center().x() - w / 2;
            const double ascent = c.metrics->ascent();
            const double height = c.metrics->height();
            double y = item.rect.top() + ascent;
            if (style.alignment & Qt::AlignVCenter)
                y = item.rect.top() + (item.rect.height() - height) / 2 + ascent;
            else if (style.alignment & Qt::AlignBottom)
                y = item.rect.bottom() - height + ascent;
            // Glyph runs are placed with the line's top at y = 0.
            const double top = y - ascent;
            for (const QGlyphRun &run : glyphs(item.style, item.ref))
                queue(painter, run, QPointF(x, top));
            break;
        }
        case ItemKind::Line:
        case ItemKind::Rect: {
            flush(painter);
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
            flush(painter);
            if (item.ref < 0 || item.ref >= m_document->images().size())
                break;
            QImage image;
            if (image.loadFromData(m_document->images().at(item.ref), "PNG"))
                painter.drawImage(item.rect, image);
            break;
        }
        }
    }
    flush(painter);
}
