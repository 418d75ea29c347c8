#include "store/TableModelFactory.h"

#include "store/Database.h"
#include "store/QuotedTableModel.h"
#include "store/TableSchema.h"

namespace {
// Sorted by several fields, which the table model's own sort cannot say.
class OrderedTableModel : public QuotedTableModel
{
public:
    OrderedTableModel(const QStringList &order, QObject *parent, const QSqlDatabase &db)
        : QuotedTableModel(parent, db), m_order(order)
    {
    }

protected:
    QString orderByClause() const override
    {
        QStringList fields;
        for (const QString &field : m_order)
            fields.append(quoteIdentifier(field));
        return QStringLiteral("ORDER BY ") + fields.join(QStringLiteral(", "));
    }

private:
    QStringList m_order;
};
} // namespace

QuotedTableModel *TableModelFactory::open(Database &db, const QString &table, const QStringList &order,
                                          QObject *parent)
{
    QuotedTableModel *model = order.size() > 1 ? new OrderedTableModel(order, parent, db.connection())
                                               : new QuotedTableModel(parent, db.connection());
    model->setTable(table);
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (order.size() == 1)
        model->setSort(qMax(0, model->fieldIndex(order.first())), Qt::AscendingOrder);
    model->select();
    while (model->canFetchMore())
        model->fetchMore();
    return model;
}
