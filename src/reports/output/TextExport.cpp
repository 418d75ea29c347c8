#include "reports/output/TextExport.h"

#include "reports/engine/ReportDocument.h"
#include "reports/output/SafeFileWrite.h"

#include <QMap>
#include <QPair>

#include <algorithm>

#include <cmath>

namespace TextExport {

namespace {
constexpr double CharWidth = 4.2; // points per character column at the reports' 7-8 pt

QString pageText(const ReportDocument &document, int pageIndex)
{
    // Rows by the top of their texts (to a quarter point), cells by column.
    QMap<qint64, QList<QPair<int, QString>>> grid;
    for (const ReportItem &item : document.page(pageIndex).items) {
        if (item.kind != ItemKind::Text || item.ref < 0 || item.ref >= document.strings().size())
            continue;
        const QString text = document.string(item.ref).trimmed();
        if (text.isEmpty())
            continue;
        const int width = qMax(1, int(std::floor(item.rect.width() / CharWidth)));
        const ReportStyle &style = document.style(item.style);
        int column = int(std::lround(item.rect.left() / CharWidth));
        // A text wider than its box starts at the box; nothing is cut.
        if (text.size() < width) {
            if (style.alignment & 0x0002)
                column += width - int(text.size());
            else if (style.alignment & 0x0004)
                column += (width - int(text.size())) / 2;
        }
        grid[std::llround(item.rect.top() * 4)].append({column, text});
    }
    QStringList lines;
    for (auto row = grid.begin(); row != grid.end(); ++row) {
        std::stable_sort(row.value().begin(), row.value().end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QString line;
        for (const auto &[wanted, text] : row.value()) {
            int column = wanted;
            if (line.size() >= column && !line.isEmpty()) // never overwrite: keep one blank between texts
                column = int(line.size()) + 1;
            line = line.leftJustified(column, QLatin1Char(' ')) + text;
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
