#include "reports/output/ExportFormats.h"

#include "common/Progress.h"
#include "reports/ReportKind.h"
#include "reports/engine/ReportCancelled.h"
#include "reports/output/CsvExport.h"
#include "reports/output/HtmlExport.h"
#include "reports/output/ImageExport.h"
#include "reports/output/PdfExport.h"
#include "reports/output/RtfExport.h"
#include "reports/output/SvgExport.h"
#include "reports/output/TextExport.h"
#include "reports/output/VrpFile.h"
#include "reports/output/XlsxExport.h"

#include <QFileInfo>

namespace ExportFormats {

const QList<ExportFormatInfo> &all()
{
    using namespace ExportFormat;
    static const QList<ExportFormatInfo> formats = {
        {Vrp, QStringLiteral("Rapor 1.0 ( *.vrp )"), QStringLiteral(".vrp"), QStringLiteral("vrp")},
        {Htm, QStringLiteral("Web Sayfası ( *.htm )"), QStringLiteral(".htm"), QStringLiteral("htm")},
        {Rtf, QStringLiteral("Zengin Metin Biçimi ( *.rtf )"), QStringLiteral(".rtf"), QStringLiteral("rtf")},
        {Xls, QStringLiteral("Excel Çalışma Kitabı ( *.xlsx )"), QStringLiteral(".xlsx"), QStringLiteral("xlsx")},
        {Pdf, QStringLiteral("Adobe Acrobat Dosyası ( *.pdf )"), QStringLiteral(".pdf"), QStringLiteral("pdf")},
        {Txt, QStringLiteral("Metin Dosyası ( *.txt )"), QStringLiteral(".txt"), QStringLiteral("txt")},
        {Csv, QStringLiteral("Virgülle ayrılmış Metin ( *.csv )"), QStringLiteral(".csv"), QStringLiteral("csv")},
        {Bmp, QStringLiteral("24-bit Bit Eşlem ( *.bmp )"), QStringLiteral(".bmp"), QStringLiteral("bmp")},
        {Jpeg, QStringLiteral("JPEG Resim Dosyası ( *.jpg )"), QStringLiteral(".jpg"), QStringLiteral("jpeg")},
        {Gif, QStringLiteral("PNG Resim Dosyası, GIF yerine ( *.png )"), QStringLiteral(".png"), QStringLiteral("png")},
        {Wmf | Emf, QStringLiteral("SVG Çizim Dosyası, WMF/EMF yerine ( *.svg )"), QStringLiteral(".svg"),
         QStringLiteral("svg")},
    };
    return formats;
}

QList<ExportFormatInfo> offered(int mask)
{
    QList<ExportFormatInfo> out;
    for (const ExportFormatInfo &f : all())
        if (f.bit == ExportFormat::Vrp || (mask & f.bit))
            out.append(f);
    return out;
}

QString dialogFilter(int mask)
{
    QStringList texts;
    for (const ExportFormatInfo &f : offered(mask))
        texts.append(f.filterText);
    return texts.join(QStringLiteral(";;"));
}

const ExportFormatInfo *byName(const QString &name)
{
    const QString n = name.toLower();
    for (const ExportFormatInfo &f : all())
        if (f.name == n)
            return &f;
    if (n == QStringLiteral("jpg"))
        return byName(QStringLiteral("jpeg"));
    if (n == QStringLiteral("html"))
        return byName(QStringLiteral("htm"));
    return nullptr;
}

const ExportFormatInfo *byFilterText(const QString &filterText)
{
    for (const ExportFormatInfo &f : all())
        if (f.filterText == filterText)
            return &f;
    return nullptr;
}

const ExportFormatInfo *byBit(int bit)
{
    for (const ExportFormatInfo &f : all())
        if (f.bit & bit)
            return &f;
    return nullptr;
}

QString fileNameFor(const QString &chosen, const ExportFormatInfo &format)
{
    const QFileInfo info(chosen);
    const QString folder = info.path();
    const QString base = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    const QString name = info.suffix().isEmpty() ? info.fileName() : base;
    const bool bare = !chosen.contains(QLatin1Char('/'));
    return (bare ? QString() : folder + QLatin1Char('/')) + name + format.extension;
}

QStringList write(const ReportDocument &document, const ExportFormatInfo &format, const QString &fileName,
                  Progress *progress)
{
    using namespace ExportFormat;
    if (progress && progress->isCancelled())
        throw ReportCancelled();
    switch (format.bit) {
    case Vrp:
        VrpFile::save(document, fileName);
        break;
    case Htm:
        HtmlExport::write(document, fileName);
        break;
    case Rtf:
        RtfExport::write(document, fileName);
        break;
    case Xls:
        XlsxExport::write(document, fileName);
        break;
    case Pdf:
        PdfExport::write(document, fileName, progress);
        break;
    case Txt:
        TextExport::write(document, fileName);
        break;
    case Csv:
        CsvExport::write(document, fileName);
        break;
    case Bmp:
        return ImageExport::write(document, fileName, "bmp");
    case Jpeg:
        return ImageExport::write(document, fileName, "jpeg");
    case Gif:
        return ImageExport::write(document, fileName, "png");
    default:
        return SvgExport::write(document, fileName);
    }
    return {fileName};
}

} // namespace ExportFormats
