#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Rows tall enough for the dots and accents over Turkish capitals (İ, Ö, Ü,
// Ç, Ş, Ğ): the font's usual line height can cut them off in compact lists.
class FullHeightDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The height a row of `font` needs to show those letters whole.
    static int rowHeight(const QFont &font);
    // Gives the view this delegate (and a table's rows that height).
    static void apply(QAbstractItemView *view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
