#include "reports/ReportGenerator.h"
#include "reports/ReportTestRows.h"
#include "reports/ResultRowFixture.h"
#include "reports/forms/TFrCalismaTablo.h"
#include "reports/output/LogicalRows.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace ResultRowFixture;
using namespace Qt::StringLiterals;

namespace {

// February 2024 from the 1st to the 28th: Sundays are the 4th, 11th, 18th
// and 25th. Shift numbers 1, 2 and 5 are the first three of the table.
struct GridSite
{
    TempHome home;
    GridSite(const QDate &from = QDate(2024, 2, 1), const QDate &to = QDate(2024, 2, 28))
    {
        home.settings().rapBaslangic = Moment::fromDate(from);
        home.settings().rapBitis = Moment::fromDate(to);
        Database &db = home.db();
        addShift(db, 5, u"Gece"_s, u"22:00:00"_s);
        addShift(db, 1, u"Sabah"_s, u"06:00:00"_s);
        addShift(db, 2, u"Akşam"_s, u"14:00:00"_s);
        addLeaveType(db, 2, u"Yıllık İzin"_s, u"Yİ"_s);
        addLeaveType(db, 3, u"Mazeret"_s, u""_s);
        addPerson(db, 101, u"S-101"_s, u"Çağrı Işık"_s);
        addPerson(db, 102, u"S-102"_s, u"Gülşen Öztürk"_s);
        addTotals(db, 101, u"Çağrı Işık"_s);
        addTotals(db, 102, u"Gülşen Öztürk"_s);

        const auto day = [&](int sicil, int d, int gunTip, int gunTip2, int grup) {
            DayRow r{sicil, QString(), QString(), QStringLiteral("2024-02-%1").arg(d, 2, 10, QLatin1Char('0'))};
            r.gunTip = gunTip;
            r.gunTip2 = gunTip2;
            r.grup = grup;
            return r;
        };
        DayRow r = day(101, 2, 50, 256, 5);
        r.fazla1 = 30;                       // third shift with weekday overtime
        addDayRow(db, r);
        r = day(101, 5, 50, 256, 1);
        r.girDuz = 10;                       // in punch typed by hand
        addDayRow(db, r);
        r = day(101, 6, 7, 1024, 0);
        r.girisIzinTip = 2;                  // leave with a short name
        addDayRow(db, r);
        r = day(101, 7, 7, 1024, 0);
        r.girisIzinTip = 3;                  // leave without one
        addDayRow(db, r);
        addDayRow(db, day(101, 8, 4, 128, 1));
        addDayRow(db, day(101, 9, 50, 256, 1));   // two pairs: the first shows
        addDayRow(db, day(101, 9, 50, 256, 2));
        r = day(101, 12, 50, 256, 2);
        r.girisIzin = 60;                    // a pair with leave in it
        addDayRow(db, r);
        addDayRow(db, day(101, 29, 50, 256, 1)); // after the period
        addDayRow(db, day(102, 1, 50, 256, 7));   // shift not in the table
        addDayRow(db, day(102, 4, 3, 64, 1));
        addDayRow(db, day(102, 5, 4, 128, 1));
        addDayRow(db, day(102, 10, 1, 16, 1));
    }
    GeneratedReport run()
    {
        ReportRequest request;
        request.kind = 4;
        return ReportGenerator(home.settings(), home.clock()).generate(request);
    }
};

TEST(MonthlyGrid, HeadsTheDaysOfThePeriodAndMarksSundays)
{
    GridSite site;
    const GeneratedReport report = site.run();
    const QList<QStringList> heads = bandRows(*report.document, BandKind::ColumnHeader);
    ASSERT_FALSE(heads.isEmpty());
    QStringList expected{u"Sicil"_s, u"Personel"_s};
    for (int d = 1; d <= 28; ++d)
        expected << (d % 7 == 4 ? u"PZ"_s : QString::number(d));
    expected << u"__"_s << u"__"_s << u"__"_s;
    EXPECT_EQ(heads.at(0), expected);
    for (const LogicalRows::Row &row : LogicalRows::collect(*report.document))
        if (row.band == BandKind::ColumnHeader) {
            EXPECT_EQ(report.document->style(row.cells.at(2 + 3).style).colour, 0xff000080u); // "PZ" navy
            EXPECT_EQ(report.document->style(row.cells.at(2 + 4).style).colour, 0xff000000u);
        }
}

TEST(MonthlyGrid, ShowsEachDayOfAPersonWithItsLetterCodeAndColours)
{
    GridSite site;
    const GeneratedReport report = site.run();
    QList<LogicalRows::Row> rows;
    for (const LogicalRows::Row &row : LogicalRows::collect(*report.document))
        if (row.band == BandKind::Detail)
            rows << row;
    ASSERT_EQ(rows.size(), 2);
    const auto text = [&](int person, int day) { return rows.at(person).cells.at(1 + day).text; };
    const auto style = [&](int person, int day) { return report.document->style(rows.at(person).cells.at(1 + day).style); };
    EXPECT_EQ(rows.at(0).cells.at(0).text, u"S-101"_s);
    EXPECT_EQ(rows.at(0).cells.at(1).text, u"Çağrı Işık"_s);
    EXPECT_EQ(rows.at(0).cells.size(), 2 + 31);
    EXPECT_EQ(text(0, 1), u""_s);
    EXPECT_EQ(text(0, 2), u"C*"_s);
    EXPECT_EQ(text(0, 5), u"A"_s);
    EXPECT_EQ(style(0, 5).fill, 0xffff0000u);
    EXPECT_EQ(text(0, 6), u"Yİ"_s);
    EXPECT_EQ(style(0, 6).colour, 0xff008080u);
    EXPECT_EQ(text(0, 7), u"İz "_s);
    EXPECT_EQ(style(0, 7).colour, 0xff008080u);
    EXPECT_EQ(text(0, 8), u"__ "_s);
    EXPECT_EQ(style(0, 8).colour, 0xffff0000u);
    EXPECT_EQ(text(0, 9), u"A"_s);
    EXPECT_EQ(text(0, 12), u"B"_s);
    EXPECT_EQ(style(0, 12).colour, 0xff008080u);
    EXPECT_EQ(text(0, 29), u""_s);
    EXPECT_EQ(text(1, 1), u"?"_s);
    EXPECT_EQ(text(1, 4), u"Ht "_s);
    EXPECT_EQ(style(1, 4).colour, 0xff000080u);
    EXPECT_EQ(text(1, 5), u"__ "_s);
    EXPECT_EQ(style(1, 5).fill, 0u); // same column as the red one above, white
    EXPECT_EQ(text(1, 10), u"Rt "_s);
    EXPECT_EQ(style(1, 10).colour, 0xff408080u);
}

TEST(MonthlyGrid, OneDayPeriodLeavesTheGridEmpty)
{
    GridSite site(QDate(2024, 2, 5), QDate(2024, 2, 5));
    const GeneratedReport report = site.run();
    EXPECT_EQ(bandRows(*report.document, BandKind::ColumnHeader).at(0), (QStringList{u"Sicil"_s, u"Personel"_s}));
    const QList<QStringList> rows = bandRows(*report.document);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0), (QStringList{u"S-101"_s, u"Çağrı Işık"_s}));
}

TEST(MonthlyGrid, ShiftLettersStopAfterTheFortyEighth)
{
    EXPECT_EQ(TFrCalismaTablo::shiftLetter(1), u"A"_s);
    EXPECT_EQ(TFrCalismaTablo::shiftLetter(17), u"R"_s);
    EXPECT_EQ(TFrCalismaTablo::shiftLetter(48), u"x"_s);
    EXPECT_EQ(TFrCalismaTablo::shiftLetter(49), u"?"_s);
    EXPECT_EQ(TFrCalismaTablo::shiftLetter(0), u"?"_s);
}

} // namespace
