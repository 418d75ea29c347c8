#pragma once

#include <QString>

class ReportDocument;

// Spreadsheet workbook (.xlsx). A report with a spreadsheet mirror saves its
// mirror cells (a sheet per mirror sheet); any other report gets one row per
// printed line. Written in constant-memory mode through a temporary file.
namespace XlsxExport {

void write(const ReportDocument &document, const QString &fileName);

} // namespace XlsxExport
