#include "reports/ReportKind.h"
#include "reports/output/ExportFormats.h"

#include <gtest/gtest.h>

namespace {

QStringList names(int mask)
{
    QStringList out;
    for (const ExportFormatInfo &f : ExportFormats::offered(mask))
        out << f.name;
    return out;
}

TEST(ExportFormats, DialogOrderAndMasks)
{
    EXPECT_EQ(names(ExportFormat::All),
              (QStringList{QStringLiteral("vrp"), QStringLiteral("htm"), QStringLiteral("rtf"), QStringLiteral("xlsx"),
                           QStringLiteral("pdf"), QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("bmp"),
                           QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("svg")}));
    // Plain and comma-separated text only for the reports that allow them.
    EXPECT_FALSE(names(ExportFormat::NoText).contains(QStringLiteral("txt")));
    EXPECT_FALSE(names(ExportFormat::NoText).contains(QStringLiteral("csv")));
    EXPECT_EQ(names(0), QStringList{QStringLiteral("vrp")});
    EXPECT_TRUE(ExportFormats::dialogFilter(ExportFormat::All).contains(QStringLiteral("GIF yerine")));
}

TEST(ExportFormats, TheChosenNameGetsTheFormatsExtension)
{
    const ExportFormatInfo &pdf = *ExportFormats::byName(QStringLiteral("pdf"));
    const ExportFormatInfo &jpeg = *ExportFormats::byName(QStringLiteral("jpg"));
    EXPECT_EQ(ExportFormats::fileNameFor(QStringLiteral("/tmp/x/Rapor.2024"), pdf), QStringLiteral("/tmp/x/Rapor.pdf"));
    EXPECT_EQ(ExportFormats::fileNameFor(QStringLiteral("/tmp/a.b/Rapor"), pdf), QStringLiteral("/tmp/a.b/Rapor.pdf"));
    EXPECT_EQ(ExportFormats::fileNameFor(QStringLiteral("Rapor.pdf"), jpeg), QStringLiteral("Rapor.jpg"));
    EXPECT_EQ(ExportFormats::fileNameFor(QStringLiteral("TOPLAM RAPOR"), pdf), QStringLiteral("TOPLAM RAPOR.pdf"));
}

} // namespace
