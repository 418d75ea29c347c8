#pragma once

#include <QString>

class ReportDocument;

// A web page of the report: the title, then one table built from the printed
// lines (headings as header cells, colours and bold kept through CSS
// classes). Pictures are written to the folder "Resim" beside the page.
namespace HtmlExport {

QString html(const ReportDocument &document, const QStringList &imageFiles = {});
void write(const ReportDocument &document, const QString &fileName);

} // namespace HtmlExport
