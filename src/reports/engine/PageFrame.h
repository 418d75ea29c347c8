#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

// Page size and margins in points.
struct PageFrame
{
    QSizeF size{595.28, 841.89}; // A4 portrait
    QMarginsF margins{28, 28, 28, 28};

    static PageFrame a4Portrait() { return {}; }
    static PageFrame a4Landscape() { return {QSizeF(841.89, 595.28), QMarginsF(22, 22, 22, 22)}; }

    QRectF body() const { return QRectF(QPointF(0, 0), size).marginsRemoved(margins); }
};
