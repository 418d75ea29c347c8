#include "reports/output/LogicalRows.h"

#include "reports/engine/ReportDocument.h"

#include <QSet>

#include <algorithm>

QList<LogicalRows::Row> LogicalRows::collect(const ReportDocument &document)
{
    QList<Row> rows;
    QSet<QString> headingsSeen;
    for (int p = 0; p < document.pageCount(); ++p) {
        int currentLine = -1;
        Row row;
        const auto flush = [&] {
            if (row.cells.isEmpty())
                return;
            std::stable_sort(row.cells.begin(), row.cells.end(), [](const Cell &a, const Cell &b) { return a.x < b.x; });
            if (row.band == BandKind::ColumnHeader) {
                QString signature;
                for (const Cell &c : row.cells)
                    signature += c.text + QChar(0x1f);
                if (headingsSeen.contains(signature)) {
                    row.cells.clear();
                    return;
                }
                headingsSeen.insert(signature);
            }
            rows.append(row);
            row.cells.clear();
        };
        for (const ReportItem &item : document.page(p).items) {
            if (item.kind != ItemKind::Text || item.band == BandKind::PageHeader || item.band == BandKind::PageFooter)
                continue;
            if (item.ref < 0 || item.ref >= document.strings().size())
                continue;
            if (item.line != currentLine) {
                flush();
                currentLine = item.line;
                row.band = item.band;
                row.page = p;
            }
            const QString column = item.column >= 0 && item.column < document.columnKeys().size()
                ? document.columnKeys().at(item.column)
                : QString();
            row.cells.append(Cell{document.string(item.ref), column, item.rect.x(), item.rect.width(), item.style});
        }
        flush();
    }
    return rows;
}

QList<QStringList> LogicalRows::texts(const ReportDocument &document, BandKind band)
{
    QList<QStringList> out;
    for (const Row &row : collect(document)) {
        if (row.band != band)
            continue;
        QStringList cells;
        for (const Cell &c : row.cells)
            cells << c.text;
        out << cells;
    }
    return out;
}
