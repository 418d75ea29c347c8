#pragma once

#include <QStyledItemDelegate>

class QTableView;

// A card number column: the stored float shown and edited as the whole
// number printed on the card ("7000001", never "7e+06" or "7000001,00").
// Empty stays empty; a number a terminal cannot hold is not accepted.
class CardNumberDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The largest card number the terminals keep (32 bits).
    static constexpr quint64 MaxCard = 4294967295ULL;

    using QStyledItemDelegate::QStyledItemDelegate;

    static QString text(const QVariant &value);
    // Widens the grid's column to the longest card number (after the
    // columns were sized to contents that may hold only zeros).
    static void fitColumn(QTableView *grid, int column);

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
