#pragma once

#include "common/ui/DisplayDelegate.h"

// A grid column shown as formatted text and edited with its own control
// (a masked date, an amount); the control maps the stored value through its
// user property.
class FieldEditDelegate : public DisplayDelegate
{
    Q_OBJECT
public:
    using Factory = std::function<QWidget *(QWidget *parent)>;

    FieldEditDelegate(Format format, Factory factory, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Factory m_factory;
};
