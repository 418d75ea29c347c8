#pragma once

#include <QString>

class ReportDocument;

// Writes every page to a PDF file (creator "Velmora", fonts embedded).
// Throws VeskError when the file cannot be written.
namespace PdfExport {

void write(const ReportDocument &document, const QString &fileName);

} // namespace PdfExport
