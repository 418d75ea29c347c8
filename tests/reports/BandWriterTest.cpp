#include "common/Progress.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ReportCancelled.h"
#include "reports/engine/ReportDocument.h"

#include <gtest/gtest.h>

namespace {

// A small page: body 100 points high from y = 10, a 10-point page header and
// a 10-point footer leave 80 points for the bands.
PageFrame smallFrame()
{
    return PageFrame{QSizeF(200, 120), QMarginsF(10, 10, 10, 10)};
}

Band lines(int count, double height, const QString &text)
{
    Band b;
    for (int i = 0; i < count; ++i) {
        b.addLine(height);
        b.text(10, 100, QStringLiteral("%1-%2").arg(text).arg(i), 0, QStringLiteral("c"));
    }
    return b;
}

ReportRow row(const QString &group, int n)
{
    static const auto index = ReportRow::indexOf(QStringList{QStringLiteral("g"), QStringLiteral("n")});
    return ReportRow(index, {group, n});
}

// Texts of a page in paint order, with their page top.
QStringList texts(const ReportDocument &doc, int page, BandKind band)
{
    QStringList out;
    for (const ReportItem &item : doc.page(page).items)
        if (item.kind == ItemKind::Text && item.band == band)
            out.append(doc.string(item.ref));
    return out;
}

struct Fixture
{
    ReportDocument doc;
    BandWriter writer{doc, smallFrame()};
    Fixture()
    {
        writer.setPageHeader([](int page) { return lines(1, 10, QStringLiteral("H%1").arg(page)); });
        writer.setPageFooter([](int page) { return lines(1, 10, QStringLiteral("F%1").arg(page)); });
    }
};

TEST(BandWriter, KeepsAMultiLineBandTogether)
{
    Fixture f;
    // Three 30-point bands of 3 lines: two fit (60 of 80), the third moves whole.
    f.writer.setDetail([](const ReportRow &r) { return lines(3, 10, QStringLiteral("d%1").arg(r.integer(QStringLiteral("n")))); });
    for (int i = 0; i < 3; ++i)
        f.writer.addRow(row(QStringLiteral("a"), i));
    f.writer.finish();
    ASSERT_EQ(f.doc.pageCount(), 2);
    EXPECT_EQ(texts(f.doc, 0, BandKind::Detail).size(), 6);
    EXPECT_EQ(texts(f.doc, 1, BandKind::Detail),
              (QStringList{QStringLiteral("d2-0"), QStringLiteral("d2-1"), QStringLiteral("d2-2")}));
    EXPECT_EQ(texts(f.doc, 1, BandKind::PageHeader), QStringList{QStringLiteral("H2-0")});
    EXPECT_EQ(texts(f.doc, 1, BandKind::PageFooter), QStringList{QStringLiteral("F2-0")});
    // The footer sits at the bottom of the body.
    for (const ReportItem &item : f.doc.page(0).items) {
        if (item.band == BandKind::PageFooter) {
            EXPECT_DOUBLE_EQ(item.rect.top(), 100);
        }
    }
}

TEST(BandWriter, SplitsABandTallerThanAPageAndLosesNoLine)
{
    Fixture f;
    f.writer.setDetail([](const ReportRow &) { return lines(20, 10, QStringLiteral("x")); });
    f.writer.addRow(row(QStringLiteral("a"), 0));
    f.writer.finish();
    // 20 lines of 10 points with 80 points per page: 8 + 8 + 4.
    ASSERT_EQ(f.doc.pageCount(), 3);
    QStringList all;
    for (int p = 0; p < 3; ++p)
        all += texts(f.doc, p, BandKind::Detail);
    ASSERT_EQ(all.size(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(all.at(i), QStringLiteral("x-%1").arg(i));
    for (int p = 0; p < 3; ++p) {
        for (const ReportItem &item : f.doc.page(p).items) {
            EXPECT_LE(item.rect.bottom(), 110.0 + 1e-6);
        }
    }
}

TEST(BandWriter, GroupsPrintHeadersAndFootersAndCanStartNewPages)
{
    Fixture f;
    GroupLevel g;
    g.key = [](const ReportRow &r) { return r.text(QStringLiteral("g")); };
    g.header = [](const ReportRow &r) { return lines(1, 10, QStringLiteral("GH") + r.text(QStringLiteral("g"))); };
    g.footer = [](const ReportRow &r) { return lines(1, 10, QStringLiteral("GF") + r.text(QStringLiteral("g"))); };
    g.newPage = true;
    f.writer.setGroup(0, g);
    f.writer.setDetail([](const ReportRow &r) { return lines(1, 10, QStringLiteral("d%1").arg(r.integer(QStringLiteral("n")))); });
    f.writer.setSummary([] { return lines(1, 10, QStringLiteral("S")); });
    f.writer.addRow(row(QStringLiteral("a"), 1));
    f.writer.addRow(row(QStringLiteral("a"), 2));
    f.writer.addRow(row(QStringLiteral("b"), 3));
    f.writer.finish();
    ASSERT_EQ(f.doc.pageCount(), 2);
    EXPECT_EQ(texts(f.doc, 0, BandKind::GroupHeader), QStringList{QStringLiteral("GHa-0")});
    EXPECT_EQ(texts(f.doc, 0, BandKind::GroupFooter), QStringList{QStringLiteral("GFa-0")});
    EXPECT_EQ(texts(f.doc, 1, BandKind::GroupHeader), QStringList{QStringLiteral("GHb-0")});
    EXPECT_EQ(texts(f.doc, 1, BandKind::GroupFooter), QStringList{QStringLiteral("GFb-0")});
    EXPECT_EQ(texts(f.doc, 1, BandKind::Summary), QStringList{QStringLiteral("S-0")});

    // Switched off: one page, no group bands.
    Fixture off;
    g.enabled = false;
    off.writer.setGroup(0, g);
    off.writer.setDetail([](const ReportRow &) { return lines(1, 10, QStringLiteral("d")); });
    off.writer.addRow(row(QStringLiteral("a"), 1));
    off.writer.addRow(row(QStringLiteral("b"), 2));
    off.writer.finish();
    EXPECT_EQ(off.doc.pageCount(), 1);
    EXPECT_TRUE(texts(off.doc, 0, BandKind::GroupHeader).isEmpty());
}

TEST(BandWriter, InnerGroupClosesBeforeOuterAndHookRunsPerRow)
{
    Fixture f;
    QStringList order;
    for (int level = 0; level < 2; ++level) {
        GroupLevel g;
        const QString name = level == 0 ? QStringLiteral("g") : QStringLiteral("n");
        g.key = [name](const ReportRow &r) { return r.text(name); };
        g.header = [&order, level](const ReportRow &) { order << QStringLiteral("h%1").arg(level); return Band(); };
        g.footer = [&order, level](const ReportRow &) { order << QStringLiteral("f%1").arg(level); return Band(); };
        f.writer.setGroup(level, g);
    }
    f.writer.setBeforeDetail([&order](const ReportRow &r) { order << QStringLiteral("r%1").arg(r.integer(QStringLiteral("n"))); });
    f.writer.addRow(row(QStringLiteral("a"), 1));
    f.writer.addRow(row(QStringLiteral("a"), 2));
    f.writer.addRow(row(QStringLiteral("b"), 2));
    f.writer.finish();
    EXPECT_EQ(order.join(QLatin1Char(' ')), QStringLiteral("h0 h1 r1 f1 h1 r2 f1 f0 h0 h1 r2 f1 f0"));
}

TEST(BandWriter, ReportsPagesAndStopsWhenCancelled)
{
    ReportDocument doc;
    Progress progress;
    QStringList seen;
    QObject::connect(&progress, &Progress::textChanged, [&seen](const QString &t) { seen << t; });
    BandWriter writer(doc, smallFrame(), &progress);
    writer.setDetail([](const ReportRow &) { return lines(6, 10, QStringLiteral("d")); });
    writer.addRow(row(QStringLiteral("a"), 1));
    writer.addRow(row(QStringLiteral("a"), 2));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Sayfa 1"), QStringLiteral("Sayfa 2")}));
    progress.requestCancel();
    EXPECT_THROW(writer.addRow(row(QStringLiteral("a"), 3)), ReportCancelled);
}

TEST(BandWriter, AnEmptyReportStillHasAPageWithItsSummary)
{
    Fixture f;
    f.writer.setSummary([] { return lines(1, 10, QStringLiteral("S")); });
    f.writer.finish();
    ASSERT_EQ(f.doc.pageCount(), 1);
    EXPECT_EQ(texts(f.doc, 0, BandKind::Summary), QStringList{QStringLiteral("S-0")});
}

} // namespace
