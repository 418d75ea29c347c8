#pragma once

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
constexpr int All = Bmp | Emf | Xls | Gif | Htm | Jpeg | Pdf | Rtf | Txt | Wmf | Vrp | Csv;
constexpr int NoText = All & ~(Txt | Csv);

// The saved report file is always offered; the others as the mask says.
constexpr bool offers(int mask, int bit)
{
    return bit == Vrp || (mask & bit) != 0;
}
} // namespace ExportFormat
