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
    for (const LogicalRows::Row &row : LogicalRows::collect(document)) {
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
    out += "}\n";
    return out;
}

void write(const ReportDocument &document, const QString &fileName)
{
    SafeFileWrite::writeBytes(fileName, bytes(document));
}

} // namespace RtfExport
