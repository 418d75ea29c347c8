/*
 * Tests DayResolution on its own. The fixture builds a PersonRunState for one day from a scenario
 * and runs setUpPerson; the tests then read or overwrite state fields and call measure,
 * chooseDayShift, lookUpCalendarDay, loadWorkingCopy or classify directly. measure scores a pair
 * by its overlap with a shift, or by a negative start gap when they do not overlap. chooseDayShift
 * picks the slot with the highest score, where an empty slot stands for the previous day's shift.
 * The last test runs a full scenario instead.
 */
#include "ExpectedRow.h"
#include "TimesheetScenario.h"

#include "timesheet/DayResolution.h"
#include "timesheet/PersonRunState.h"

#include <gtest/gtest.h>

namespace {

using S = TimesheetScenario;

// A person state positioned on a day, for the day-resolution rules alone.
struct Fixture
{
    // Members are initialized in declaration order, so run, person and sink exist before state
    // receives them, and state exists before days.
    explicit Fixture(const S &scenario, const char *day)
        : run(scenario.runInputs()), person(scenario.person), state(run, person, sink), days(state)
    {
        state.day = S::dayOf(day);
        // The weekday is taken from midnight of the day, so a test that moves day must set weekday
        // too.
        state.weekday = Moment::fromDayAndSeconds(state.day, 0).weekday();
        // Fills shiftSlots, dayShiftNo, previousDayShift and the start and end span that the tests
        // read.
        days.setUpPerson();
    }
    Hareket pair(const char *in, const char *out) const
    {
        // Only the two times are set; every other field keeps its Hareket default.
        Hareket h;
        h.GirisZaman = S::at(in);
        h.CikisZaman = S::at(out);
        return h;
    }

    RunInputs run;
    PersonInputs person;
    CollectingSink sink;
    PersonRunState state;
    DayResolution days;
};

TEST(DayResolution, RepeatedShiftsLeaveTheirSlotEmpty)
{
    S s;
    // Each repeated shift number leaves its slot at 0, and the first slot gives dayShiftNo.
    s.person.person.MESAI = {3, 3, 5, 3};
    Fixture f(s, "2024-03-05");
    EXPECT_EQ(f.state.shiftSlots, (std::array<int, 4>{3, 0, 5, 0}));
    EXPECT_EQ(f.state.dayShiftNo, 3);
    EXPECT_EQ(f.state.previousDayShift, 3);
}

TEST(DayResolution, SpanOfThePersonsShifts)
{
    S s;
    s.person.person.MESAI = {1, 2, 0, 0};
    Fixture f(s, "2024-03-05");
    EXPECT_EQ(f.state.earliestStart, S::time("08:00"));
    EXPECT_EQ(f.state.latestEnd, 86400 + S::time("06:00")); // the night shift ends next morning

    S empty;
    empty.person.person.MESAI = {0, 2, 0, 0};
    Fixture g(empty, "2024-03-05");
    EXPECT_EQ(g.state.earliestStart, 0); // an empty first slot keeps 00:00
    EXPECT_EQ(g.state.dayShiftNo, 2);
}

TEST(DayResolution, MeasuresAgainstTheNightShift)
{
    S s;
    Fixture f(s, "2024-03-05");
    const std::int64_t d = S::dayOf("2024-03-05");
    // The overlap with 22:00-06:00 is 480 even though the pair is longer. A pair that misses the
    // shift scores minus the gap between the starts: 22:00 to 07:00 the next day is 540, and 07:00
    // to 22:00 is 900. Shift 0 scores 0.
    EXPECT_EQ(f.days.measure(f.pair("2024-03-05 21:50", "2024-03-06 06:05"), 2, d), 480);
    EXPECT_EQ(f.days.measure(f.pair("2024-03-06 07:00", "2024-03-06 08:00"), 2, d), -540);
    EXPECT_EQ(f.days.measure(f.pair("2024-03-05 07:00", "2024-03-05 08:00"), 2, d), -900);
    EXPECT_EQ(f.days.measure(f.pair("2024-03-05 07:00", "2024-03-05 08:00"), 0, d), 0);
}

struct ChoiceCase
{
    std::array<int, 4> shiftSlots;
    int expected;
};

TEST(DayResolution, DayShiftFromTheClosestNonPositiveSum)
{
    S s;
    Grup &g3 = s.shift(3);
    g3.BasMesai = S::time("08:00");
    g3.BitMesai = S::time("17:00");
    Grup &g5 = s.shift(5);
    g5.BasMesai = S::time("14:00");
    g5.BitMesai = S::time("22:00");
    // Shift 7 serves as previousDayShift; working.No equal to 7 shows it was loaded.
    s.shift(7).BasMesai = S::time("07:00");
    // 23:00-23:30 overlaps neither shift: -900 against shift 3, -540 against 5.
    const ChoiceCase cases[] = {
        {{3, 5, 0, 0}, 7}, // empty shiftSlots end with a kept 0: the previous day's shift
        {{3, 0, 0, 5}, 5}, // the last slot replaces the kept 0
        {{5, 3, 0, 0}, 7},
        {{3, 5, 5, 5}, 5},
    };
    for (const ChoiceCase &c : cases) {
        Fixture f(s, "2024-03-05");
        // The slots are overwritten after setUpPerson, so each row tests chooseDayShift alone.
        f.state.shiftSlots = c.shiftSlots;
        f.state.previousDayShift = 7;
        f.state.pairs = {f.pair("2024-03-05 23:00", "2024-03-05 23:30")};
        f.days.chooseDayShift();
        EXPECT_EQ(f.state.dayShift, c.expected) << c.shiftSlots[0] << c.shiftSlots[1] << c.shiftSlots[2] << c.shiftSlots[3];
        EXPECT_EQ(f.state.working.No, c.expected);
    }
}

TEST(DayResolution, LargestOverlapWinsAndTiesGoToTheEarlierSlot)
{
    S s;
    s.person.person.MESAI = {1, 2, 0, 0};
    Fixture f(s, "2024-03-05");
    f.state.pairs = {f.pair("2024-03-05 20:00", "2024-03-06 06:00")}; // 480 night, 0 day
    f.days.chooseDayShift();
    EXPECT_EQ(f.state.dayShift, 2);

    // Both slots hold shift 1, so the tie resolves to 1.
    f.state.shiftSlots = {1, 1, 0, 0};
    f.state.pairs = {f.pair("2024-03-05 08:00", "2024-03-05 17:00")};
    f.days.chooseDayShift();
    EXPECT_EQ(f.state.dayShift, 1);
}

TEST(DayResolution, UnknownShiftLoadsAnAllZeroCopy)
{
    S s;
    s.person.person.MESAI = {9, 0, 0, 0};
    Fixture f(s, "2024-03-05");
    f.state.pairs = {f.pair("2024-03-05 08:00", "2024-03-05 17:00")};
    f.days.chooseDayShift();
    EXPECT_EQ(f.state.dayShift, 0);
    // Shift 9 is unknown, so the day shift is 0 and the working copy has Plan 0.
    EXPECT_EQ(f.state.working.Plan, 0);
}

TEST(DayResolution, CancelledOvertimeOfTheLastPairClearsTheClasses)
{
    S s;
    Fixture f(s, "2024-03-05");
    f.state.pairs = {f.pair("2024-03-05 08:00", "2024-03-05 12:00"), f.pair("2024-03-05 13:00", "2024-03-05 19:00")};
    // Onay 2 on the last pair clears the three overtime classes. After Onay 4, a new call restores
    // NormalFazla 1, so each call reloads the working copy.
    f.state.pairs.back().Onay = 2;
    f.days.chooseDayShift();
    EXPECT_EQ(f.state.working.NormalFazla, 0);
    EXPECT_EQ(f.state.working.HHT_Fazla, 0);
    EXPECT_EQ(f.state.working.HRT_Fazla, 0);
    f.state.pairs.back().Onay = 4;
    f.days.chooseDayShift();
    EXPECT_EQ(f.state.working.NormalFazla, 1);
}

TEST(DayResolution, CalendarRowReplacesTheSlotsForItsDayOnly)
{
    S s;
    s.person.person.MESAI = {1, 2, 0, 0};
    s.calendarDay("2024-03-06", 2, 2);
    Fixture f(s, "2024-03-06");
    f.days.lookUpCalendarDay();
    EXPECT_TRUE(f.state.calendarDay);
    EXPECT_EQ(f.state.shiftSlots, (std::array<int, 4>{2, 0, 0, 0}));
    f.days.loadWorkingCopy(2);
    EXPECT_EQ(f.state.working.Tatil1, 3); // Wednesday becomes the contractual holiday
    EXPECT_EQ(f.days.classify(), DayKind::ContractualHoliday);

    // Adding one to day leaves weekday stale, so it is set by hand to Thursday.
    f.state.day += 1;
    f.state.weekday = 4;
    f.days.lookUpCalendarDay();
    // With no calendar row for the 7th, the slots go back to MESAI.
    EXPECT_FALSE(f.state.calendarDay);
    EXPECT_EQ(f.state.shiftSlots, (std::array<int, 4>{1, 2, 0, 0}));
}

TEST(DayResolution, CalendarDayWithoutShiftKeepsThePreviousDaysShift)
{
    S s;
    s.calendarDay("2024-03-06", 1, 0);
    s.punch("2024-03-05 08:00");
    s.punch("2024-03-05 17:00");
    s.punch("2024-03-06 08:00");
    s.punch("2024-03-06 17:00");
    // Both days are run so that the 6th can take the shift resolved for the 5th.
    const auto rows = s.run("2024-03-05", "2024-03-06").rowsOf("2024-03-06");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(differences(rows[0], {.Cal = 540, .Normal = 480, .Yemek = 60, .SSK = 1, .GunTip = 50, .GunTip2 = 256}),
              QString());
}

} // namespace
