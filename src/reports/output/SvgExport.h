#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class ReportDocument;

// Scalable page pictures (in place of the Windows metafile formats): one SVG
// file per page, named as the picture outputs are; texts stay texts.
namespace SvgExport {

QByteArray page(const ReportDocument &document, int pageIndex);
QStringList write(const ReportDocument &document, const QString &fileName);

} // namespace SvgExport
