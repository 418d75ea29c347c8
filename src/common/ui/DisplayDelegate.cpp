#include "common/ui/DisplayDelegate.h"

#include "common/TurkishLocale.h"

DisplayDelegate::DisplayDelegate(Format format, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_format(std::move(format))
{
}

QString DisplayDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return m_format(value);
}

void DisplayDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant value = index.data(Qt::DisplayRole);
    if (!value.isNull())
        return;
    const QString text = m_format(value);
    if (text.isEmpty())
        return;
    option->features |= QStyleOptionViewItem::HasDisplay;
    option->text = text;
}

DisplayDelegate::Format DisplayDelegate::date()
{
    return [](const QVariant &v) { return TurkishLocale::formatDate(TurkishLocale::parseDate(v.toString())); };
}
