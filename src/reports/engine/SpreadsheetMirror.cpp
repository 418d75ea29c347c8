#include "reports/engine/SpreadsheetMirror.h"

void SpreadsheetMirror::reset()
{
    m_cells.clear();
    m_sheets = 1;
    m_row = 1;
    m_column = 1;
}

void SpreadsheetMirror::newSheet()
{
    ++m_sheets;
    m_row = 1;
    m_column = 1;
}

void SpreadsheetMirror::newSheetWhenFull()
{
    if (m_row > RowsPerSheet)
        newSheet();
}

void SpreadsheetMirror::write(const QString &text, int style)
{
    m_cells.append(Cell{m_sheets - 1, m_row, m_column, text, style});
    ++m_column;
}
