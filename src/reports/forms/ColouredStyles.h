#pragma once

#include <QHash>
#include <QPair>
#include <QtGlobal>

class ReportDocument;

// Styles of the forms that colour single rows or cells: a base style of the
// document with another text colour and, optionally, a background.
class ColouredStyles
{
public:
    explicit ColouredStyles(ReportDocument &document) : m_doc(document) {}

    // fill: ARGB, 0 for none.
    int of(int baseStyle, quint32 colour, quint32 fill = 0);

private:
    ReportDocument &m_doc;
    // (base style << 32 | colour, fill): looked up for every coloured cell.
    QHash<QPair<quint64, quint32>, int> m_ids;
};
