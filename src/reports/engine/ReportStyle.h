#pragma once

#include <QString>
#include <QtGlobal>

// How a text, line or rectangle of a report page looks. Styles are interned by
// the document, so items only carry an index.
struct ReportStyle
{
    QString family = QStringLiteral("DejaVu Sans");
    double pointSize = 8.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    quint32 colour = 0xff000000; // ARGB
    quint32 fill = 0;            // ARGB; alpha 0 = no fill
    int alignment = 0x0001 | 0x0080; // Qt::AlignLeft | Qt::AlignVCenter
    bool clip = true;
    double penWidth = 0.5; // lines and frames, in points

    bool operator==(const ReportStyle &) const = default;
};

size_t qHash(const ReportStyle &style, size_t seed = 0);
