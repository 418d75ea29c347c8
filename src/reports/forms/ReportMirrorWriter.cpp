#include "reports/forms/ReportMirrorWriter.h"

#include "reports/engine/Band.h"
#include "reports/engine/SpreadsheetMirror.h"

#include <algorithm>

void ReportMirrorWriter::write(const Band &band)
{
    for (const Band::Line &line : band.lines()) {
        QList<const Band::Piece *> texts;
        for (const Band::Piece &piece : line.pieces)
            if (piece.kind == ItemKind::Text)
                texts.append(&piece);
        if (texts.isEmpty())
            continue;
        std::stable_sort(texts.begin(), texts.end(),
                         [](const Band::Piece *a, const Band::Piece *b) { return a->rect.left() < b->rect.left(); });
        // The first row is row 1; every later line moves one row down.
        if (m_started)
            m_mirror.advanceRow(1);
        m_started = true;
        m_mirror.setColumn(1);
        for (const Band::Piece *piece : texts) {
            const int column = piece->column.isEmpty() ? 0 : m_columns.value(piece->column, 0);
            if (column > 0)
                m_mirror.setColumn(column);
            const QString text = piece->text.trimmed();
            if (text.isEmpty())
                m_mirror.setColumn(m_mirror.column() + 1);
            else
                m_mirror.write(text, piece->style);
        }
    }
}

void ReportMirrorWriter::newSheetWhenFull()
{
    const int sheets = m_mirror.sheetCount();
    m_mirror.newSheetWhenFull();
    if (m_mirror.sheetCount() != sheets)
        m_started = false;
}
