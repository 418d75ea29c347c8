#pragma once

#include "reports/engine/ReportItem.h"

#include <QList>
#include <QString>
#include <QStringList>

class ReportDocument;

// The printed lines of a document as rows of cells, read from the logical
// place every text carries (band, line, column) rather than from positions.
// The flow outputs (comma-separated, spreadsheet, HTML, RTF) are built from it.
struct LogicalRows
{
    struct Cell
    {
        QString text;
        QString column; // key, empty when the text belongs to no column
        double x = 0;
        double width = 0;
        int style = 0;
    };
    struct Row
    {
        BandKind band = BandKind::Detail;
        int page = 0;
        QList<Cell> cells; // left to right
    };

    // Page headers and footers are left out; a column header is kept the
    // first time it appears (the same heading repeated on later pages is not).
    static QList<Row> collect(const ReportDocument &document);
    // Only the cell texts of the rows of one band kind.
    static QList<QStringList> texts(const ReportDocument &document, BandKind band);
    // The lines of one page's header or footer (period, title, page number,
    // legend), each line's texts left to right.
    static QList<QStringList> pageLines(const ReportDocument &document, int page, BandKind band);
};
