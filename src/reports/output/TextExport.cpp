#include "reports/output/TextExport.h"

#include "reports/engine/ReportDocument.h"
#include "reports/output/SafeFileWrite.h"

#include <QMap>

#include <cmath>

namespace TextExport {

namespace {
constexpr double CharWidth = 4.2; // points per character column at the reports' 7-8 pt

QString pageText(const ReportDocument &document, int pageIndex)
{
    // Rows keyed by the item's printed line, in order of their top.
    QMap<double, QMap<int, QString>> grid; // top → (column → text)
    QMap<int, double> lineTop;
    for (const ReportItem &item : document.page(pageIndex).items) {
        if (item.kind != ItemKind::Text || item.ref < 0 || item.ref >= document.strings().size())
            continue;
        const double top = lineTop.contains(item.line) ? lineTop.value(item.line) : item.rect.top();
        lineTop.insert(item.line, top);
        const QString text = document.string(item.ref).trimmed();
        if (text.isEmpty())
            continue;
        const int width = qMax(1, int(std::floor(item.rect.width() / CharWidth)));
        const ReportStyle &style = document.style(item.style);
        int column = int(std::lround(item.rect.left() / CharWidth));
        const QString cut = text.left(width);
        if (style.alignment & 0x0002)
            column += width - int(cut.size());
        else if (style.alignment & 0x0004)
            column += (width - int(cut.size())) / 2;
        grid[top].insert(column, cut);
    }
    QStringList lines;
    for (auto row = grid.cbegin(); row != grid.cend(); ++row) {
        QString line;
        for (auto cell = row.value().cbegin(); cell != row.value().cend(); ++cell) {
            int column = cell.key();
            if (line.size() > column) // never overwrite: keep one blank between texts
                column = int(line.size()) + (line.isEmpty() ? 0 : 1);
            line = line.leftJustified(column, QLatin1Char(' ')) + cell.value();
        }
        lines.append(line);
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
} // namespace

QString text(const ReportDocument &document)
{
    QStringList pages;
    for (int i = 0; i < document.pageCount(); ++i)
        pages.append(pageText(document, i));
    return pages.join(QStringLiteral("\f"));
}

void write(const ReportDocument &document, const QString &fileName)
{
    SafeFileWrite::writeBytes(fileName, text(document).toUtf8());
}

} // namespace TextExport
