#pragma once

#include <QByteArray>
#include <QString>

class ReportDocument;

// Comma-separated text (RFC 4180): UTF-8 with a byte-order mark so that
// spreadsheet programs read the Turkish letters, "," between fields, CR LF
// after each record; a field holding a quote, comma or line break is quoted
// with its quotes doubled. One record per printed line.
namespace CsvExport {

QByteArray bytes(const ReportDocument &document);
void write(const ReportDocument &document, const QString &fileName);
QString field(const QString &text);

} // namespace CsvExport
