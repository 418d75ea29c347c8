#include "definitions/ui/FieldEditDelegate.h"

FieldEditDelegate::FieldEditDelegate(Format format, Factory factory, QObject *parent)
    : DisplayDelegate(std::move(format), parent)
    , m_factory(std::move(factory))
{
}

QWidget *FieldEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_factory ? m_factory(parent) : nullptr;
}
