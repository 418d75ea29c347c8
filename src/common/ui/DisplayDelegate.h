#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Shows a grid column's stored value as text of the user's kind: a code as
// its list text, an ISO date as dd.mm.yyyy, a time without seconds.
class DisplayDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using Format = std::function<QString(const QVariant &)>;

    DisplayDelegate(Format format, QObject *parent);
    QString displayText(const QVariant &value, const QLocale &locale) const override;

    static Format date();

protected:
    // An empty field may have a text of its own ("Yok").
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    Format m_format;
};
