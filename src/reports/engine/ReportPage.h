#pragma once

#include "reports/engine/ReportItem.h"

#include <QList>
#include <QSizeF>

// A printed line that stands for something the preview can open (a
// person's day, …): its area on the page and the document's key for it.
struct HitArea
{
    QRectF rect;
    qint32 key = -1;

    bool operator==(const HitArea &) const = default;
};

// One generated page: its size in points, its items in paint order and the
// hit areas of its keyed lines.
struct ReportPage
{
    QSizeF size;
    QList<ReportItem> items;
    QList<HitArea> hits;

    // What prints: the hit areas belong to the live preview of this site's
    // tables and are not kept in a saved report.
    bool operator==(const ReportPage &other) const { return size == other.size && items == other.items; }
};
