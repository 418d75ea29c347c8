#pragma once

#include <QRectF>
#include <QtGlobal>

// The band an item was printed by: row-based outputs (CSV, text, spreadsheet,
// HTML) pick their rows by it instead of guessing from positions.
enum class BandKind : quint8 {
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    Summary,
    PageFooter,
};

enum class ItemKind : quint8 { Text, Line, Rect, Image };

// One positioned item of a page, in points from the page's top left corner.
// `ref` is the string index of a text and the image index of an image.
// `line` numbers the printed lines of the whole document in order; `column`
// indexes the document's column keys (-1 when the item belongs to none).
struct ReportItem
{
    QRectF rect;
    qint32 ref = -1;
    qint32 style = 0;
    qint32 line = -1;
    qint16 column = -1;
    ItemKind kind = ItemKind::Text;
    BandKind band = BandKind::Detail;

    bool operator==(const ReportItem &) const = default;
};
