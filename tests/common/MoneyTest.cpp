#include "common/Money.h"

#include <gtest/gtest.h>

TEST(Money, RoundsFromDoubleToNearestTiesToEven)
{
    EXPECT_EQ(Money::fromDouble(106.666666).units(), 1066667);
    EXPECT_EQ(Money::fromDouble(99.99999).units(), 1000000);
    EXPECT_EQ(Money::fromDouble(-1.23456).units(), -12346);
}

TEST(Money, MultiplyAndDivideTruncateTowardZero)
{
    const Money rate = Money::fromUnits(133333); // 13.3333
    EXPECT_EQ(rate.timesInt(450).dividedBy(60).units(), 999997); // 99.9997
    EXPECT_EQ(Money::fromUnits(-7).dividedBy(2).units(), -3);
    EXPECT_EQ(Money::fromUnits(15000).times(Money::fromUnits(15000)).units(), 22500); // 1.5 × 1.5
}

TEST(Money, ParsesAndPrintsText)
{
    struct Case { const char *text; bool ok; qint64 units; };
    const Case cases[] = {
        {"50,5", true, 505000}, {"20", true, 200000}, {"-3.25", true, -32500},
        {"1.00005", true, 10000}, {"1.00015", true, 10002}, {"1.000051", true, 10001},
        {"", false, 0}, {"abc", false, 0}, {"1,2x", false, 0},
    };
    for (const Case &c : cases) {
        Money m;
        EXPECT_EQ(Money::fromText(QString::fromLatin1(c.text), &m), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(m.units(), c.units) << c.text;
        }
    }
    EXPECT_EQ(Money::fromUnits(1066667).toPlainText(), QStringLiteral("106.6667"));
    EXPECT_EQ(Money::fromUnits(-500).toPlainText(), QStringLiteral("-0.0500"));
}
