#pragma once

#include <QHash>
#include <QString>

class Band;
class SpreadsheetMirror;

// Copies printed bands into a report's spreadsheet mirror: each band line
// with text is one spreadsheet row; a text whose column key is mapped goes
// to that column, any other to the column after the previous text.
class ReportMirrorWriter
{
public:
    ReportMirrorWriter(SpreadsheetMirror &mirror, QHash<QString, int> columns)
        : m_mirror(mirror), m_columns(std::move(columns))
    {
    }

    void write(const Band &band);
    // A new sheet once the current one has passed its row limit.
    void newSheetWhenFull();
    SpreadsheetMirror &mirror() { return m_mirror; }

private:
    SpreadsheetMirror &m_mirror;
    QHash<QString, int> m_columns;
    bool m_started = false;
};
