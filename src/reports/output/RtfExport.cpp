#include "reports/output/RtfExport.h"

#include "reports/engine/ReportDocument.h"
#include "reports/output/LogicalRows.h"
#include "reports/output/SafeFileWrite.h"

namespace RtfExport {

QByteArray escape(const QString &text)
{
    QByteArray out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

QByteArray bytes(const ReportDocument &document)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}\n"
                     "\\paperw16838\\paperh11906\\landscape\\margl567\\margr567\\margt567\\margb567\n";
    out += "{\\pard\\b\\fs24 " + escape(document.title) + "\\par}\n";
    const auto paragraphs = [](const QList<QStringList> &lines, const QByteArray &format) {
        QByteArray text;
        for (const QStringList &line : lines)
            text += "{\\pard" + format + " " + escape(line.join(QStringLiteral("  "))) + "\\par}\n";
        return text;
    };
    // The head says which period the file covers; each page's foot follows its rows.
    if (document.pageCount() > 0)
        out += paragraphs(LogicalRows::pageLines(document, 0, BandKind::PageHeader), "\\fs18");
    int page = 0;
    const auto pageFoot = [&](int upTo) {
        for (; page < upTo; ++page)
            out += paragraphs(LogicalRows::pageLines(document, page, BandKind::PageFooter), "\\fs16\\sb60\\sa120");
    };
    for (const LogicalRows::Row &row : LogicalRows::collect(document)) {
        pageFoot(row.page);
        out += "\\trowd\\trgaph30";
        for (const LogicalRows::Cell &c : row.cells)
            out += "\\cellx" + QByteArray::number(qRound((c.x + c.width) * 20));
        out += '\n';
        for (const LogicalRows::Cell &c : row.cells) {
            const ReportStyle &s = document.style(c.style);
            out += "\\pard\\intbl\\fs" + QByteArray::number(qRound(s.pointSize * 2));
            if (s.alignment & 0x0002)
                out += "\\qr";
            else if (s.alignment & 0x0004)
                out += "\\qc";
            out += s.bold ? "\\b " : "\\b0 ";
            out += escape(c.text) + "\\cell\n";
        }
        out += "\\row\n";
    }
    pageFoot(document.pageCount());
    out += "}\n";
    return out;
}

void write(const ReportDocument &document, const QString &fileName)
{
    SafeFileWrite::writeBytes(fileName, bytes(document));
}

} // namespace RtfExport
