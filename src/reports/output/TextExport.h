#pragma once

#include <QByteArray>
#include <QString>

class ReportDocument;

// Plain text: every page laid out on a character grid from the positions of
// its texts (one character per average character width, one text line per
// printed line), pages separated by a form feed. UTF-8.
namespace TextExport {

QString text(const ReportDocument &document);
void write(const ReportDocument &document, const QString &fileName);

} // namespace TextExport
