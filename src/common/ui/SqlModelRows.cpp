#include "common/ui/SqlModelRows.h"

#include <QSqlField>
#include <QSqlIndex>
#include <QSqlTableModel>

namespace SqlModelRows {

void fetchAll(QSqlTableModel *model)
{
    while (model->canFetchMore())
        model->fetchMore();
}

QSqlRecord keyOf(const QSqlTableModel *model, int row)
{
    const QSqlRecord record = model->record(row);
    const QSqlIndex primary = model->primaryKey();
    if (primary.isEmpty())
        return record;
    QSqlRecord key;
    for (int i = 0; i < primary.count(); ++i)
        key.append(record.field(primary.fieldName(i)));
    return key;
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    if (aNumber && bNumber)
        return x == y;
    return a.toString() == b.toString();
}

int findRow(QSqlTableModel *model, const QSqlRecord &key)
{
    fetchAll(model);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QSqlRecord record = model->record(row);
        bool same = true;
        for (int i = 0; i < key.count() && same; ++i)
            same = sameValue(record.value(key.fieldName(i)), key.value(i));
        if (same)
            return row;
    }
    return -1;
}

} // namespace SqlModelRows
