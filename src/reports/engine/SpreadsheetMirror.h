#pragma once

#include <QList>
#include <QString>

// The spreadsheet copy of a report that keeps its layout: reports write their
// printed texts cell by cell while they print, and the spreadsheet export of
// such a report saves these cells. Each generated document owns its own, so
// an older preview never exports a newer report's data. Rows and columns are
// 1-based.
class SpreadsheetMirror
{
public:
    struct Cell
    {
        int sheet = 0;
        int row = 1;
        int column = 1;
        QString text;
        int style = 0; // document style index
    };

    static constexpr int RowsPerSheet = 16000;

    // One sheet, row 1, column 1.
    void reset();
    // A further sheet, row 1, column 1.
    void newSheet();
    // Starts a further sheet once the current row has passed RowsPerSheet.
    void newSheetWhenFull();

    void advanceRow(int rows) { m_row += rows; }
    void setColumn(int column) { m_column = column; }
    void setRow(int row) { m_row = row; }
    // Text at the current cell; the column then moves one to the right.
    void write(const QString &text, int style);

    // Used by the saved-file reader.
    void restore(QList<Cell> cells, int sheets)
    {
        m_cells = std::move(cells);
        m_sheets = sheets;
    }

    int row() const { return m_row; }
    int column() const { return m_column; }
    int sheetCount() const { return m_sheets; }
    const QList<Cell> &cells() const { return m_cells; }

private:
    QList<Cell> m_cells;
    int m_sheets = 1;
    int m_row = 1;
    int m_column = 1;
};
