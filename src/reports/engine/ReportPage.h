#pragma once

#include "reports/engine/ReportItem.h"

#include <QList>
#include <QSizeF>

// One generated page: its size in points and its items in paint order.
struct ReportPage
{
    QSizeF size;
    QList<ReportItem> items;

    bool operator==(const ReportPage &) const = default;
};
