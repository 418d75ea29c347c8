#pragma once

#include <QList>
#include <QString>
#include <QStyledItemDelegate>
#include <QVariant>

// A grid cell edited by choosing from a list. A fixed list stores the text
// itself ("Ethernet", "RS232"); a code list stores a number and shows its
// name, with "Yok" = 0 first. One delegate serves every list: the items are
// data, not a subclass.
class PickListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Item
    {
        QString text;
        QVariant value;
    };

    PickListDelegate(QList<Item> items, QObject *parent = nullptr);

    // Items whose value is their text.
    static PickListDelegate *fixed(const QStringList &texts, QObject *parent = nullptr);
    // ("Yok", 0) followed by the given codes and names.
    static PickListDelegate *codes(const QList<Item> &codes, QObject *parent = nullptr);

    const QList<Item> &items() const { return m_items; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;

private:
    int indexOf(const QVariant &value) const;

    QList<Item> m_items;
};
