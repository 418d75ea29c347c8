#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QHash>
#include <QList>

#include <optional>

class QPainter;
class QPaintDevice;
class ReportDocument;

// Paints stored pages with a painter whose unit is one point; the caller sets
// the scale. Used by the preview, printing, PDF and picture outputs, so every
// output shows the same page. One painter object serves a whole output: it
// keeps a font and metrics per style and the width of every text it placed,
// so repeated texts are not measured again, and a text that fits its box is
// drawn at a computed point without a clip.
class PagePainter
{
public:
    PagePainter(const ReportDocument &document, const QPaintDevice *device);

    void paint(QPainter &painter, int pageIndex);
    // Goes on with a later copy of the same, growing report: its pools hold
    // everything the earlier copy held, at the same places.
    void setDocument(const ReportDocument &document);

    // One page with a throw-away painter object.
    static void paint(QPainter &painter, const ReportDocument &document, int pageIndex, const QPaintDevice *device);

private:
    struct StyleCache
    {
        QFont font;
        std::optional<QFontMetricsF> metrics;
    };
    StyleCache &cache(int style);
    double width(int style, int text);
    const QList<QGlyphRun> &glyphs(int style, int text);

    // Texts of one style on one baseline are drawn as one glyph run: a PDF
    // gets one text object per row and style instead of one per cell.
    struct PendingRun
    {
        QRawFont font;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    void queue(QPainter &painter, const QGlyphRun &run, const QPointF &origin);
    void flush(QPainter &painter);

    PendingRun m_pending;
    const ReportDocument *m_document;
    const QPaintDevice *m_device;
    QList<std::optional<StyleCache>> m_styles;
    QHash<quint64, double> m_widths;
    QHash<quint64, QList<QGlyphRun>> m_glyphs;
};
