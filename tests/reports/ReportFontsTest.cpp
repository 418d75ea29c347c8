#include "reports/engine/ReportFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

// The report family comes from the program itself, so every style a form
// uses resolves to it exactly, whatever fonts the machine has.
TEST(ReportFonts, EveryStyleResolvesToTheShippedFamily)
{
    ASSERT_NO_THROW(ReportFonts::ensureLoaded());
    const QStringList styles = QFontDatabase::styles(QStringLiteral("DejaVu Sans"));
    for (const char *name : {"Book", "Bold", "Oblique", "Bold Oblique"})
        EXPECT_TRUE(styles.contains(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Mono")));

    QImage page(10, 10, QImage::Format_ARGB32);
    struct Case { bool bold; bool italic; };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        ReportStyle style;
        style.bold = c.bold;
        style.italic = c.italic;
        const QFontInfo info(ReportFonts::font(style, &page));
        EXPECT_EQ(info.family(), QStringLiteral("DejaVu Sans")) << c.bold << c.italic;
        EXPECT_EQ(info.bold(), c.bold);
        EXPECT_EQ(info.italic(), c.italic);
    }
}
