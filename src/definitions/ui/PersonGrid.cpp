#include "definitions/ui/PersonGrid.h"

#include "common/TurkishLocale.h"
#include "common/ui/FullHeightDelegate.h"
#include "definitions/PersonColumns.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace PersonGrid {

QTreeWidget *create(QWidget *parent)
{
    auto *grid = new QTreeWidget(parent);
    grid->setRootIsDecorated(false);
    grid->setUniformRowHeights(true);
    grid->setAlternatingRowColors(true);
    FullHeightDelegate::apply(grid);
    return grid;
}

QString text(const QSqlRecord &row, const QString &field)
{
    const QVariant v = row.value(field);
    if (v.isNull())
        return {};
    static const QStringList numbers = {QStringLiteral("NO"), QStringLiteral("ID"), QStringLiteral("TEL"),
                                        QStringLiteral("KAYITNO")};
    if (numbers.contains(field))
        return QString::number(v.toDouble(), 'f', 0);
    static const QStringList dates = {QStringLiteral("DOGTARIH"), QStringLiteral("BASLANGIC"),
                                      QStringLiteral("BITIS")};
    if (dates.contains(field))
        return TurkishLocale::formatDate(TurkishLocale::parseDate(v.toString()));
    return v.toString();
}

void fill(QTreeWidget *grid, const QList<QSqlRecord> &rows, const QString &firstField)
{
    QList<PersonColumns::Column> columns = PersonColumns::all();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].field == firstField) {
            columns.move(i, 0);
            break;
        }
    }
    QStringList headers;
    for (const PersonColumns::Column &c : columns)
        headers.append(c.label);
    QStringList shownHeaders;
    for (int c = 0; c < grid->columnCount(); ++c)
        shownHeaders.append(grid->headerItem()->text(c));
    const bool sameColumns = shownHeaders == headers;
    grid->clear();
    grid->setHeaderLabels(headers);
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const QSqlRecord &row : rows) {
        QStringList texts;
        for (const PersonColumns::Column &c : columns)
            texts.append(text(row, c.field));
        items.append(new QTreeWidgetItem(texts));
    }
    grid->addTopLevelItems(items);
    // Columns fit their longest entry (a department's name); searched again
    // with the same columns they only grow, so typing does not make them jump.
    for (int c = 0; c < grid->columnCount(); ++c) {
        const int before = sameColumns ? grid->columnWidth(c) : 0;
        grid->resizeColumnToContents(c);
        if (grid->columnWidth(c) < before)
            grid->setColumnWidth(c, before);
    }
    if (!items.isEmpty())
        grid->setCurrentItem(items.first(), 0, QItemSelectionModel::NoUpdate);
}

} // namespace PersonGrid
