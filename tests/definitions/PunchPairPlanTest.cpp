#include "definitions/PunchPairPlan.h"

#include <gtest/gtest.h>

namespace {

int hm(int h, int m)
{
    return h * 3600 + m * 60;
}

Moment at(int day, int month, int h, int m)
{
    return Moment::fromDateTime(QDate(2024, month, day), QTime(h, m));
}

BulkShift shift(int start, int end, int halfStart = 0, int halfEnd = 0)
{
    BulkShift s;
    s.no = 1;
    s.start = start;
    s.end = end;
    s.restDay = 7;
    s.secondRestDay = 6;
    s.halfSaturdayStart = halfStart;
    s.halfSaturdayEnd = halfEnd;
    return s;
}

using Pair = PunchPairPlan::Pair;

struct PlanCase
{
    const char *name;
    BulkShift shift;
    QMap<QDate, int> holidays;
    QDate from;
    QDate to;
    QList<Pair> expected;
};

class PunchPairPlanTest : public ::testing::TestWithParam<PlanCase>
{
};

TEST_P(PunchPairPlanTest, GivesThePairsOfTheRange)
{
    const PlanCase &c = GetParam();
    EXPECT_EQ(PunchPairPlan(c.shift, c.holidays).pairs(c.from, c.to), c.expected) << c.name;
}

// 4 March 2024 is a Monday.
const QDate Mon(2024, 3, 4);
const QDate Sat(2024, 3, 9);
const QDate Sun(2024, 3, 10);

QList<Pair> weekdays(int h1, int m1, int h2, int m2)
{
    QList<Pair> out;
    for (int d = 4; d <= 8; ++d)
        out.append({at(d, 3, h1, m1), at(d, 3, h2, m2)});
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PunchPairPlanTest,
    ::testing::Values(
        PlanCase{"a week without half Saturday: five pairs", shift(hm(8, 0), hm(17, 0)), {}, Mon, Sun,
                 weekdays(8, 0, 17, 0)},
        PlanCase{"half Saturday times give the Saturday its own pair", [] {
                     BulkShift s = shift(hm(8, 0), hm(17, 0), hm(8, 30), hm(13, 0));
                     s.secondRestDay = 0;
                     return s;
                 }(),
                 {}, Sat, Sun, {{at(9, 3, 8, 30), at(9, 3, 13, 0)}}},
        PlanCase{"only one half Saturday time set: a full Saturday", [] {
                     BulkShift s = shift(hm(8, 0), hm(17, 0), hm(8, 30), 0);
                     s.secondRestDay = 0;
                     return s;
                 }(),
                 {}, Sat, Sat, {{at(9, 3, 8, 0), at(9, 3, 17, 0)}}},
        PlanCase{"a night shift ends on the next day", shift(hm(22, 0), hm(6, 0)), {}, QDate(2024, 3, 1),
                 QDate(2024, 3, 1), {{at(1, 3, 22, 0), at(2, 3, 6, 0)}}},
        PlanCase{"a half-day holiday keeps the morning of an 08:00 shift", shift(hm(8, 0), hm(17, 0)),
                 {{QDate(2024, 3, 5), 1}}, QDate(2024, 3, 5), QDate(2024, 3, 5), {{at(5, 3, 8, 0), at(5, 3, 12, 0)}}},
        PlanCase{"a half-day holiday gives a 14:00 shift nothing", shift(hm(14, 0), hm(22, 0)),
                 {{QDate(2024, 3, 5), 3}}, QDate(2024, 3, 5), QDate(2024, 3, 5), {}},
        PlanCase{"full-day holidays give nothing", shift(hm(8, 0), hm(17, 0)),
                 {{QDate(2024, 3, 5), 0}, {QDate(2024, 3, 6), 2}}, QDate(2024, 3, 5), QDate(2024, 3, 6), {}},
        PlanCase{"a half-day holiday on a half Saturday uses the Saturday times", [] {
                     BulkShift s = shift(hm(8, 0), hm(17, 0), hm(9, 0), hm(13, 0));
                     s.secondRestDay = 0;
                     return s;
                 }(),
                 {{Sat, 1}}, Sat, Sat, {{at(9, 3, 9, 0), at(9, 3, 13, 0)}}},
        PlanCase{"a holiday on a rest day gives nothing", shift(hm(8, 0), hm(17, 0)), {{Sun, 1}}, Sun, Sun, {}}));

} // namespace
