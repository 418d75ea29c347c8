#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class ReportDocument;

// Page pictures. A one-page report goes to the chosen file; further pages
// go beside it as name_2.ext, name_3.ext ….
namespace ImageExport {

// One page as a picture at `dpi`.
QImage render(const ReportDocument &document, int pageIndex, int dpi);
// format: "png", "jpeg" or "bmp". Returns the files written.
QStringList write(const ReportDocument &document, const QString &fileName, const char *format, int dpi = 150);
// The file of page `pageIndex` (0-based) for a chosen name.
QString pageFileName(const QString &fileName, int pageIndex);

} // namespace ImageExport
