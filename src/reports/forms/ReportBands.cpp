#include "reports/forms/ReportBands.h"

#include "common/TurkishLocale.h"
#include "reports/ReportContext.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"

#include <algorithm>

namespace {
constexpr int Left = 0x0001 | 0x0080;
constexpr int Right = 0x0002 | 0x0080;
constexpr int Centre = 0x0004 | 0x0080;

ReportStyle make(double size, bool bold, int alignment)
{
    ReportStyle s;
    s.pointSize = size;
    s.bold = bold;
    s.alignment = alignment;
    return s;
}
} // namespace

ReportBands::ReportBands(ReportDocument &document, const ReportContext &context, const PageFrame &frame,
                         double fontSize)
    : m_doc(document), m_context(context), m_frame(frame)
{
    m_plain = m_doc.styleId(make(fontSize, false, Left));
    m_bold = m_doc.styleId(make(fontSize, true, Left));
    m_right = m_doc.styleId(make(fontSize, false, Right));
    m_rightBold = m_doc.styleId(make(fontSize, true, Right));
    m_centre = m_doc.styleId(make(fontSize, false, Centre));
    m_centreBold = m_doc.styleId(make(fontSize, true, Centre));
    const ReportStyle title = make(12, true, Centre);
    m_title = m_doc.styleId(title);
    ReportStyle rule = make(fontSize, false, Left);
    rule.penWidth = 0.6;
    m_rule = m_doc.styleId(rule);
    m_lineHeight = ReportFonts::lineHeight(m_doc.style(m_plain)) + 1;
    m_titleHeight = ReportFonts::lineHeight(title) + 2;
}

Band ReportBands::pageHeader(const QString &title, bool withDates) const
{
    const QRectF body = m_frame.body();
    Band b;
    b.addLine(m_titleHeight);
    b.text(body.left(), body.width() / 3, m_context.companyName, m_bold, {}, 0, m_lineHeight);
    b.text(body.left() + body.width() / 4, body.width() / 2, title, m_title);
    if (withDates) {
        // Dates with a time ("dd.mm.yyyy hh:nn") need a wider field.
        const double w = std::max(m_context.fromText.size(), m_context.toText.size()) > 10 ? 150 : 110;
        b.text(body.right() - w, 55, QStringLiteral("Başlangıç :"), m_plain, {}, 0, m_lineHeight);
        b.text(body.right() - w + 55, w - 55, m_context.fromText, m_bold, {}, 0, m_lineHeight);
        b.text(body.right() - w, 55, QStringLiteral("Bitiş :"), m_plain, {}, m_lineHeight, m_lineHeight);
        b.text(body.right() - w + 55, w - 55, m_context.toText, m_bold, {}, m_lineHeight, m_lineHeight);
    }
    if (withDates && m_titleHeight < 2 * m_lineHeight)
        b.addLine(2 * m_lineHeight - m_titleHeight);
    b.addLine(m_lineHeight);
    if (!m_context.criteria.isEmpty())
        b.text(body.left(), body.width(), m_context.criteria, m_plain);
    b.addLine(2);
    b.rule(body.left(), body.right(), 1, m_rule);
    return b;
}

Band ReportBands::pageFooter(int page) const
{
    const QRectF body = m_frame.body();
    Band b;
    b.addLine(3);
    b.rule(body.left(), body.right(), 1, m_rule);
    b.addLine(m_lineHeight);
    b.text(body.left(), 120, QStringLiteral("Sayfa : %1").arg(page), m_plain);
    if (!m_legend.isEmpty())
        b.text(body.left() + 120, body.width() - 270, m_legend, m_plain);
    b.text(body.right() - 150, 150,
           TurkishLocale::formatDate(m_context.printedAt) + QLatin1Char(' ') + TurkishLocale::formatTime(m_context.printedAt),
           m_right);
    return b;
}

void ReportBands::install(BandWriter &writer, const QString &title, bool withDates) const
{
    writer.setPageHeader([this, title, withDates](int) { return pageHeader(title, withDates); });
    writer.setPageFooter([this](int page) { return pageFooter(page); });
}

int ReportBands::headingStyle(int base) const
{
    ReportStyle style = m_doc.style(base);
    style.bold = true;
    style.pointSize = 6;
    return m_doc.styleId(style);
}

Band ReportBands::columnHeader(const ColumnSet &columns, int style) const
{
    Band b;
    columns.headingLine(b, m_lineHeight, style);
    closingRule(b);
    return b;
}

void ReportBands::closingRule(Band &band) const
{
    band.addLine(2);
    band.rule(m_frame.body().left(), m_frame.body().right(), 1, m_rule);
}
