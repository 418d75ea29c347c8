#pragma once

#include <QStyledItemDelegate>

// Draws the state cell of the pass grid: the balancing amount in a small
// font, then, 16 pixels apart, the symbols of cancelled overtime, balancing
// work and approved overtime for each state bit set; the error symbol when
// none is set and the time inside is outside the limits.
class StateSymbolDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The symbols the cell shows, left to right: "iptal", "denklestirme", "onay", "hata".
    static QStringList symbolsOf(const QModelIndex &index);
};
