#include "reports/forms/ColouredStyles.h"

#include "reports/engine/ReportDocument.h"

int ColouredStyles::of(int baseStyle, quint32 colour, quint32 fill)
{
    const QPair<quint64, quint32> key{(quint64(quint32(baseStyle)) << 32) | colour, fill};
    const auto found = m_ids.constFind(key);
    if (found != m_ids.constEnd())
        return *found;
    ReportStyle style = m_doc.style(baseStyle);
    style.colour = colour;
    style.fill = fill;
    const int id = m_doc.styleId(style);
    m_ids.insert(key, id);
    return id;
}
