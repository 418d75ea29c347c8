#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>

class QTreeWidget;

// Fills a person grid of the search and selection dialogs: every labelled
// person column, the searched one first, one row per person.
namespace PersonGrid {

QTreeWidget *create(QWidget *parent);
void fill(QTreeWidget *grid, const QList<QSqlRecord> &rows, const QString &firstField);
// The text a person's field shows (numbers without decimals, dates dd.mm.yyyy).
QString text(const QSqlRecord &row, const QString &field);

} // namespace PersonGrid
