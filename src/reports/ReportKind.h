#pragma once

#include <QList>
#include <QString>

// Export format bits of a report (what "Kaydet" offers besides the saved file).
namespace ExportFormat {
constexpr int Bmp = 1;
constexpr int Emf = 2; // written as SVG pages
constexpr int Xls = 4; // written as .xlsx
constexpr int Gif = 8; // written as PNG
constexpr int Htm = 16;
constexpr int Jpeg = 32;
constexpr int Pdf = 64;
constexpr int Rtf = 128;
constexpr int Txt = 256;
constexpr int Wmf = 512; // written as SVG pages
constexpr int Vrp = 1024;
constexpr int Csv = 2048;
constexpr int All = 4095;
constexpr int NoText = 767;
} // namespace ExportFormat

// The report kinds: their list texts, titles and what they need.
struct ReportKind
{
    enum class Selection { None, Report, General }; // PerSecRp, PerSec
    enum class Dates { None, Day, DayWithTime, Range, RangeWithTimes };

    int number = 0;
    QString listText;   // as the preparation list shows it
    QString title;
    Selection selection = Selection::None;
    Dates dates = Dates::None;
    int exportMask = ExportFormat::NoText;

    static const QList<ReportKind> &all();
    static const ReportKind *find(int number);
    // The selection table a kind's "Filtre" uses ("PerSecRp" or "PerSec").
    QString selectionTable() const;
};
