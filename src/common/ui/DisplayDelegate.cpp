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

DisplayDelegate::Format DisplayDelegate::date()
{
    return [](const QVariant &v) { return TurkishLocale::formatDate(TurkishLocale::parseDate(v.toString())); };
}
