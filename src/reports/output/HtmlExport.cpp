#include "reports/output/HtmlExport.h"

#include "reports/engine/ReportDocument.h"
#include "reports/output/LogicalRows.h"
#include "reports/output/SafeFileWrite.h"

#include <QColor>
#include <QFileInfo>

namespace HtmlExport {

QString html(const ReportDocument &document, const QStringList &imageFiles)
{
    const QList<LogicalRows::Row> rows = LogicalRows::collect(document);
    int columns = 1;
    for (const LogicalRows::Row &row : rows)
        columns = qMax(columns, int(row.cells.size()));

    QString css;
    for (int i = 0; i < document.styles().size(); ++i) {
        const ReportStyle &s = document.style(i);
        css += QStringLiteral(".s%1{color:%2;%3%4%5%6}\n")
                   .arg(i)
                   .arg(QColor::fromRgba(s.colour).name())
                   .arg(s.bold ? QStringLiteral("font-weight:bold;") : QString())
                   .arg(s.italic ? QStringLiteral("font-style:italic;") : QString())
                   .arg(qAlpha(s.fill) ? QStringLiteral("background:%1;").arg(QColor::fromRgba(s.fill).name()) : QString())
                   .arg((s.alignment & 0x0002) ? QStringLiteral("text-align:right;")
                                               : (s.alignment & 0x0004) ? QStringLiteral("text-align:center;") : QString());
    }
    QString out = QStringLiteral("<!DOCTYPE html>\n<html lang=\"tr\"><head><meta charset=\"utf-8\"><title>%1</title>\n"
                                 "<style>\nbody{font-family:'DejaVu Sans',sans-serif;font-size:9pt}\n"
                                 "table{border-collapse:collapse}td,th{padding:1px 4px;white-space:nowrap}\n"
                                 "header p{margin:2px 0}tr.sayfa td{border-top:1px solid #888;font-size:8pt;padding-bottom:8px}\n%2</style>"
                                 "</head>\n<body>\n")
                      .arg(document.title.toHtmlEscaped(), css);
    for (const QString &image : imageFiles)
        out += QStringLiteral("<img src=\"%1\" alt=\"\">\n").arg(image.toHtmlEscaped());
    // The head says which period the file covers; each page's foot follows
    // its rows, so the page numbers still tell where a printed page ends.
    const auto lineTexts = [](const QList<QStringList> &lines, const QString &tag) {
        QString html;
        for (const QStringList &line : lines)
            html += QStringLiteral("<%1>%2</%1>\n").arg(tag, line.join(QStringLiteral("  ")).toHtmlEscaped());
        return html;
    };
    out += QStringLiteral("<h1>%1</h1>\n").arg(document.title.toHtmlEscaped());
    if (document.pageCount() > 0)
        out += QStringLiteral("<header>\n%1</header>\n")
                   .arg(lineTexts(LogicalRows::pageLines(document, 0, BandKind::PageHeader), QStringLiteral("p")));
    out += QStringLiteral("<table>\n");
    const auto pageFoot = [&](int page) {
        const QList<QStringList> lines = LogicalRows::pageLines(document, page, BandKind::PageFooter);
        if (lines.isEmpty())
            return;
        out += QStringLiteral("<tr class=\"sayfa\"><td colspan=\"%1\">%2</td></tr>\n")
                   .arg(columns)
                   .arg(lineTexts(lines, QStringLiteral("div")));
    };
    int page = 0;
    for (const LogicalRows::Row &row : rows) {
        for (; page < row.page; ++page)
            pageFoot(page);
        const bool heading = row.band == BandKind::ColumnHeader || row.band == BandKind::GroupHeader;
        const QString tag = heading ? QStringLiteral("th") : QStringLiteral("td");
        out += QStringLiteral("<tr>");
        for (int i = 0; i < row.cells.size(); ++i) {
            const LogicalRows::Cell &c = row.cells.at(i);
            const bool last = i == row.cells.size() - 1;
            const QString span = last && columns > row.cells.size()
                ? QStringLiteral(" colspan=\"%1\"").arg(columns - row.cells.size() + 1)
                : QString();
            out += QStringLiteral("<%1 class=\"s%2\"%3>%4</%1>").arg(tag).arg(c.style).arg(span, c.text.toHtmlEscaped());
        }
        out += QStringLiteral("</tr>\n");
    }
    for (; page < document.pageCount(); ++page)
        pageFoot(page);
    out += QStringLiteral("</table>\n</body></html>\n");
    return out;
}

void write(const ReportDocument &document, const QString &fileName)
{
    const QFileInfo info(fileName);
    QStringList images;
    for (int i = 0; i < document.images().size(); ++i) {
        const QString relative = QStringLiteral("Resim/%1_%2.png").arg(info.completeBaseName()).arg(i + 1);
        SafeFileWrite::writeBytes(info.absolutePath() + QLatin1Char('/') + relative, document.images().at(i));
        images.append(relative);
    }
    SafeFileWrite::writeBytes(fileName, html(document, images).toUtf8());
}

} // namespace HtmlExport
