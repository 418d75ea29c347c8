#pragma once

#include "reports/engine/ReportItem.h"

#include <QList>
#include <QString>

// The content of one band before it is placed: lines of items whose x is the
// page position and whose y is relative to their line's top. A band is kept
// on one page when it fits on one; a band taller than a page is split between
// its lines.
class Band
{
public:
    struct Piece
    {
        QRectF rect; // y relative to the line
        ItemKind kind = ItemKind::Text;
        QString text;     // texts
        int image = -1;   // images: document image index
        int style = 0;
        QString column;   // logical column key of a text
    };
    struct Line
    {
        double height = 0;
        QList<Piece> pieces;
        QString key; // what the line stands for, for the preview (empty: nothing)
    };

    explicit Band(BandKind kind = BandKind::Detail) : m_kind(kind) {}

    BandKind kind() const { return m_kind; }
    void setKind(BandKind kind) { m_kind = kind; }

    // Starts a new line; later items go onto it.
    void addLine(double height);
    // A text on the current line (the whole line height unless given).
    void text(double x, double width, const QString &text, int style, const QString &column = {},
              double y = 0, double height = -1);
    // A horizontal rule at y of the current line.
    void rule(double x1, double x2, double y, int style);
    void frame(const QRectF &rect, int style);
    void image(const QRectF &rect, int imageId);
    // Gives the current line a key: its area on the page opens it in the preview.
    void setLineKey(const QString &key) { current().key = key; }
    // Adds an empty gap line.
    void space(double height) { addLine(height); }

    double height() const;
    bool isEmpty() const { return m_lines.isEmpty(); }
    const QList<Line> &lines() const { return m_lines; }

private:
    Line &current();

    BandKind m_kind;
    QList<Line> m_lines;
};
