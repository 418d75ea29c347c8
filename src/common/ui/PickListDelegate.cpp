#include "common/ui/PickListDelegate.h"

#include <QComboBox>

PickListDelegate::PickListDelegate(QList<Item> items, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_items(std::move(items))
{
}

PickListDelegate *PickListDelegate::fixed(const QStringList &texts, QObject *parent)
{
    QList<Item> items;
    for (const QString &text : texts)
        items.append(Item{text, text});
    return new PickListDelegate(items, parent);
}

PickListDelegate *PickListDelegate::codes(const QList<Item> &codes, QObject *parent)
{
    QList<Item> items{Item{QStringLiteral("Yok"), 0}};
    items.append(codes);
    return new PickListDelegate(items, parent);
}

int PickListDelegate::indexOf(const QVariant &value) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        // Numbers read back from the table as 64-bit or text; compare as text.
        if (m_items[i].value.toString() == value.toString())
            return i;
    }
    return -1;
}

QWidget *PickListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("pickList"));
    for (const Item &item : m_items)
        box->addItem(item.text, item.value);
    return box;
}

void PickListDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box)
        return;
    box->setCurrentIndex(indexOf(index.data(Qt::EditRole)));
}

void PickListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box || box->currentIndex() < 0)
        return;
    model->setData(index, box->currentData(), Qt::EditRole);
}

QString PickListDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    const int i = indexOf(value);
    if (i >= 0)
        return m_items[i].text;
    return QStyledItemDelegate::displayText(value, locale);
}
