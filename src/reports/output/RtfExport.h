#pragma once

#include <QByteArray>
#include <QString>

class ReportDocument;

// Rich text: the title, then one table row per printed line with the cells
// at their printed widths; non-ASCII letters as \u escapes.
namespace RtfExport {

QByteArray bytes(const ReportDocument &document);
void write(const ReportDocument &document, const QString &fileName);
QByteArray escape(const QString &text);

} // namespace RtfExport
