#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportFormat.h"

#include <gtest/gtest.h>

namespace {

struct TextCase
{
    qint64 value;
    const char16_t *expected;
};

TEST(ReportFormat, Clock)
{
    const TextCase cases[] = {{0, u"00:00"}, {510, u"08:30"}, {59, u"00:59"}, {6000, u"100:00"}, {60000, u"1000:00"},
                              {-90, u"-01:30"}};
    for (const TextCase &c : cases)
        EXPECT_EQ(ReportFormat::clock(c.value), QString::fromUtf16(c.expected)) << c.value;
    EXPECT_EQ(ReportFormat::hoursHundred(510), 830);
    EXPECT_EQ(ReportFormat::hoursHundred(6000), 10000);
}

TEST(ReportFormat, DotsForZero)
{
    EXPECT_EQ(ReportFormat::clockOrDots(0), QStringLiteral("..   .."));
    EXPECT_EQ(ReportFormat::clockOrDots(61), QStringLiteral("01:01"));
    EXPECT_EQ(ReportFormat::hoursOrDots(0), QStringLiteral(".. .."));
    EXPECT_EQ(ReportFormat::hoursOrDots(125), QStringLiteral("02:05"));
    EXPECT_EQ(ReportFormat::daysOrDots(0), QStringLiteral(".."));
    EXPECT_EQ(ReportFormat::daysOrDots(12), QStringLiteral("12"));
    EXPECT_EQ(ReportFormat::moneyOrDots(Money()), QStringLiteral("..   .."));
    EXPECT_EQ(ReportFormat::textOrBlank(QString()), QStringLiteral(" "));
    EXPECT_EQ(ReportFormat::sskFlag(0), QStringLiteral("-"));
    EXPECT_EQ(ReportFormat::sskFlag(3), QStringLiteral("+"));
}

TEST(ReportFormat, SummaryHours)
{
    const TextCase cases[] = {{0, u"   0:00"}, {510, u"   8:30"}, {6000, u" 100:00"}, {600000, u"10000:00"}};
    for (const TextCase &c : cases)
        EXPECT_EQ(ReportFormat::summaryHours(c.value), QString::fromUtf16(c.expected)) << c.value;
}

TEST(ReportFormat, MoneyWithTurkishGrouping)
{
    const struct
    {
        qint64 units;
        const char16_t *expected;
    } cases[] = {{12345000, u"1.234,50"},   {5, u"0,00"},        {50, u"0,01"},      {1234567891234, u"123.456.789,12"},
                 {-12345000, u"-1.234,50"}, {9999999, u"1.000,00"}, {1000000, u"100,00"}};
    for (const auto &c : cases)
        EXPECT_EQ(ReportFormat::money(Money::fromUnits(c.units)), QString::fromUtf16(c.expected)) << c.units;
}

TEST(ReportFormat, DayAndMonthNames)
{
    EXPECT_EQ(ReportFormat::shortDay(0), QString());
    EXPECT_EQ(ReportFormat::shortDay(3), QStringLiteral("Çarş"));
    EXPECT_EQ(ReportFormat::shortDay(7), QStringLiteral("Pazr"));
    EXPECT_EQ(ReportFormat::shortDay(8), QString());
    EXPECT_EQ(ReportFormat::dayMonth(QDate(2024, 8, 5)), QStringLiteral("05 Ağustos"));
    EXPECT_EQ(ReportFormat::dayType(4), QStringLiteral("Devamsız"));
    EXPECT_EQ(ReportFormat::dayType(5), QStringLiteral("Tek Kayıt"));
}

TEST(ColumnSet, PacksVisibleColumnsFromTheLeft)
{
    ColumnSet set;
    for (const char *key : {"a", "b", "c", "d"})
        set.add(ColumnSet::Column{QString::fromLatin1(key), QString::fromLatin1(key).toUpper(), 30, 0, {}, true, 0});
    set.setVisible(QStringLiteral("b"), false);
    EXPECT_FALSE(set.setVisible(QStringLiteral("zz"), false));
    set.pack(10, 2);
    EXPECT_DOUBLE_EQ(set.find(QStringLiteral("a"))->x, 10);
    EXPECT_DOUBLE_EQ(set.find(QStringLiteral("c"))->x, 42);
    EXPECT_DOUBLE_EQ(set.find(QStringLiteral("d"))->x, 74);
    EXPECT_DOUBLE_EQ(set.right(), 104);

    Band band;
    set.headingLine(band, 10, 0);
    ASSERT_EQ(band.lines().size(), 1);
    QStringList headings;
    for (const Band::Piece &p : band.lines().first().pieces)
        headings << p.text;
    EXPECT_EQ(headings, (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")}));
}

} // namespace
