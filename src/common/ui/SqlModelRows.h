#pragma once

#include <QSqlRecord>

class QSqlTableModel;

// Finding rows of a table model by key, for the record sources that keep
// their place across writes and refreshes.
namespace SqlModelRows {

void fetchAll(QSqlTableModel *model);
// The primary-key fields of a row (the whole row without a key).
QSqlRecord keyOf(const QSqlTableModel *model, int row);
// The first row whose fields equal the key (numbers compared as numbers);
// -1 when none does.
int findRow(QSqlTableModel *model, const QSqlRecord &key);
bool sameValue(const QVariant &a, const QVariant &b);

} // namespace SqlModelRows
