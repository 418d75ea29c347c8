#include "common/ui/FullHeightDelegate.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

int FullHeightDelegate::rowHeight(const QFont &font)
{
    const QFontMetrics metrics(font);
    // The tallest marks above and below the line the names use.
    const QRect ink = metrics.boundingRect(QStringLiteral("İÖÜÇŞĞÂgjpyş"));
    const int full = qMax(ink.bottom() - ink.top() + 1, metrics.ascent() + metrics.descent());
    return full + 6;
}

void FullHeightDelegate::apply(QAbstractItemView *view)
{
    view->setItemDelegate(new FullHeightDelegate(view));
    if (auto *table = qobject_cast<QTableView *>(view))
        table->verticalHeader()->setDefaultSectionSize(rowHeight(table->font()));
}

QSize FullHeightDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(qMax(size.height(), rowHeight(option.font)));
    return size;
}
