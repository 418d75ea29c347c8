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

QList<QStringList> LogicalRows::pageLines(const ReportDocument &document, int page, BandKind band)
{
    struct Placed
    {
        int line;
        double y;
        double x;
        QString text;
    };
    QList<Placed> placed;
    for (const ReportItem &item : document.page(page).items) {
        if (item.kind != ItemKind::Text || item.band != band || item.ref < 0 || item.ref >= document.strings().size())
            continue;
        const QString text = document.string(item.ref).trimmed();
        if (!text.isEmpty())
            placed.append({item.line, item.rect.y(), item.rect.x(), text});
    }
    // Top to bottom, then left to right, as the page shows them.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    QList<QStringList> lines;
    double lastY = -1;
    for (const Placed &p : placed) {
        if (lines.isEmpty() || qAbs(p.y - lastY) > 2)
            lines.append(QStringList());
        lastY = p.y;
        lines.last().append(p.text);
    }
    return lines;
}
