#pragma once

#include <QList>
#include <QString>

class Progress;
class ReportDocument;

// The formats a report can be saved in, in the save dialog's order, with the
// dialog texts (which say what is written), the extension appended to the
// chosen name and the command line's name. Formats that exist only on
// Windows are written in their open successors: spreadsheet as .xlsx, the
// metafiles as SVG pages, GIF as PNG.
struct ExportFormatInfo
{
    int bit = 0;          // ExportFormat bit of the report's mask
    QString filterText;   // "Adobe Acrobat Dosyası ( *.pdf )"
    QString extension;    // ".pdf"
    QString name;         // "pdf" (command line)
};

namespace ExportFormats {

// Every format in dialog order (the saved report first).
const QList<ExportFormatInfo> &all();
// The formats a mask offers, in dialog order; the saved report always.
QList<ExportFormatInfo> offered(int mask);
// Qt file-dialog filter of the offered formats (";;" separated).
QString dialogFilter(int mask);
const ExportFormatInfo *byName(const QString &name);
const ExportFormatInfo *byFilterText(const QString &filterText);
const ExportFormatInfo *byBit(int bit);
// The chosen name with its own extension (if any) replaced by the format's;
// a dot in a folder name is left alone ("a.b/Rapor.2024" → "a.b/Rapor.pdf").
QString fileNameFor(const QString &chosen, const ExportFormatInfo &format);
// Writes the document; returns the files written (pictures: one per page).
// A progress shows how far it got (PDF page by page); a stop asked before or
// during a PDF throws ReportCancelled and leaves no file.
QStringList write(const ReportDocument &document, const ExportFormatInfo &format, const QString &fileName,
                  Progress *progress = nullptr);

} // namespace ExportFormats
