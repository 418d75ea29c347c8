#include "definitions/ui/PersonLookupDelegate.h"

PersonLookupDelegate::PersonLookupDelegate(Show show, int keyColumn, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_show(show)
    , m_keyColumn(keyColumn)
{
}

QString PersonLookupDelegate::textOf(const QModelIndex &index) const
{
    const qint64 key = index.sibling(index.row(), m_keyColumn).data(Qt::EditRole).toLongLong();
    const auto found = m_persons.constFind(key);
    if (found == m_persons.cend())
        return {};
    return m_show == Show::Number ? found->number : found->name;
}

void PersonLookupDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = textOf(index);
}
