#include "TimesheetScenario.h"

#include "timesheet/DayResolution.h"
#include "timesheet/PersonRunState.h"
#include "timesheet/PunchPairing.h"

#include <gtest/gtest.h>

namespace {

using S = TimesheetScenario;

// Builds the pair lists of consecutive days from a first day on.
struct PairingRun
{
    PairingRun(const S &scenario, const char *firstDay)
        : run(scenario.runInputs()), person(scenario.person), state(run, person, sink), days(state),
          pairing(state, days)
    {
        state.day = S::dayOf(firstDay);
        days.setUpPerson();
        pairing.position();
        state.firstDay = true;
    }
    // The raw (in, out) of each pair of the day.
    std::vector<std::pair<Moment, Moment>> next()
    {
        state.weekday = Moment::fromDayAndSeconds(state.day, 0).weekday();
        days.lookUpCalendarDay();
        pairing.buildDayList();
        state.firstDay = false;
        std::vector<std::pair<Moment, Moment>> out;
        for (const Hareket &h : state.pairs)
            out.emplace_back(h.HamGiris, h.HamCikis);
        ++state.day;
        return out;
    }

    RunInputs run;
    PersonInputs person;
    CollectingSink sink;
    PersonRunState state;
    DayResolution days;
    PunchPairing pairing;
};

using Pairs = std::vector<std::pair<Moment, Moment>>;

Moment at(const char *t)
{
    return S::at(t);
}

TEST(PunchPairing, LunchBreakGivesTwoPairsOfTheDay)
{
    S s;
    for (const char *t : {"2024-03-05 07:58", "2024-03-05 12:01", "2024-03-05 12:59", "2024-03-05 17:03"})
        s.punch(t);
    PairingRun r(s, "2024-03-05");
    EXPECT_EQ(r.next(), (Pairs{{at("2024-03-05 07:58"), at("2024-03-05 12:01")},
                               {at("2024-03-05 12:59"), at("2024-03-05 17:03")}}));
}

TEST(PunchPairing, NightPairBelongsToTheDayItStarts)
{
    S s;
    s.person.person.MESAI = {2, 0, 0, 0};
    s.punch("2024-03-05 21:55");
    s.punch("2024-03-06 06:02");
    s.punch("2024-03-06 21:58");
    s.punch("2024-03-07 06:00");
    PairingRun r(s, "2024-03-04");
    EXPECT_EQ(r.next(), Pairs{});
    EXPECT_EQ(r.next(), (Pairs{{at("2024-03-05 21:55"), at("2024-03-06 06:02")}}));
    EXPECT_EQ(r.next(), (Pairs{{at("2024-03-06 21:58"), at("2024-03-07 06:00")}}));
    EXPECT_EQ(r.next(), Pairs{});
}

TEST(PunchPairing, NextDayOffsetMovesThePairToTheFollowingDay)
{
    S s;
    Grup &g = s.shift(3);
    g.BasMesai = S::time("23:00");
    g.BitMesai = S::time("07:00");
    g.VarGunSec = 1;
    s.person.person.MESAI = {3, 0, 0, 0};
    s.punch("2024-03-04 23:00");
    s.punch("2024-03-05 07:00");
    PairingRun r(s, "2024-03-03");
    EXPECT_EQ(r.next(), Pairs{});
    EXPECT_EQ(r.next(), Pairs{}); // on the 4th it fits the next day better
    EXPECT_EQ(r.next(), (Pairs{{at("2024-03-04 23:00"), at("2024-03-05 07:00")}}));
}

TEST(PunchPairing, LastPunchWithoutPartnerHasNoOutPunch)
{
    S s;
    for (const char *t : {"2024-03-05 08:00", "2024-03-05 17:00", "2024-03-05 18:00"})
        s.punch(t);
    PairingRun r(s, "2024-03-04");
    EXPECT_EQ(r.next(), Pairs{});
    EXPECT_EQ(r.next(), (Pairs{{at("2024-03-05 08:00"), at("2024-03-05 17:00")}, {at("2024-03-05 18:00"), Moment()}}));
    EXPECT_TRUE(r.state.pairs.back().CikisYok);
    EXPECT_EQ(r.next(), Pairs{}); // the cursor stays at the end
}

TEST(PunchPairing, PunchBeforeTheEarliestShiftStartIsAttachedToThatDay)
{
    S s;
    s.punch("2024-03-05 05:00");
    s.punch("2024-03-05 06:00");
    PairingRun r(s, "2024-03-04");
    EXPECT_EQ(r.next(), Pairs{});
    EXPECT_EQ(r.next(), (Pairs{{at("2024-03-05 05:00"), at("2024-03-05 06:00")}}));
}

TEST(PunchPairing, FirstDayDropsOldPairsThatFitNoDay)
{
    S s;
    for (const char *t : {"2024-03-03 10:00", "2024-03-03 11:00", "2024-03-05 08:00", "2024-03-05 17:00"})
        s.punch(t);
    PairingRun first(s, "2024-03-05");
    EXPECT_EQ(first.next(), (Pairs{{at("2024-03-05 08:00"), at("2024-03-05 17:00")}}));

    // On any other day an old pair that overlaps no shift and starts before
    // the earliest shift start is attached to the day.
    PairingRun later(s, "2024-03-05");
    later.state.firstDay = false;
    EXPECT_EQ(later.next(), (Pairs{{at("2024-03-03 10:00"), at("2024-03-03 11:00")},
                                   {at("2024-03-05 08:00"), at("2024-03-05 17:00")}}));
}

TEST(PunchPairing, PositioningRestsOnAnOddPositionFromTwoDaysBefore)
{
    S s;
    // Position 2 is within two days of the 5th but an out punch by position,
    // so pairing starts at position 3: a missing punch shifts every role.
    for (const char *t : {"2024-03-02 20:00", "2024-03-03 08:00", "2024-03-03 17:00", "2024-03-04 08:00",
                          "2024-03-04 17:00"})
        s.punch(t);
    PairingRun r(s, "2024-03-05");
    r.state.day = S::dayOf("2024-03-04");
    r.state.firstDay = false;
    EXPECT_EQ(r.next(), (Pairs{{at("2024-03-03 17:00"), at("2024-03-04 08:00")}, {at("2024-03-04 17:00"), Moment()}}));
}

TEST(PunchPairing, RejectedPairWaitsUnderTheCursorForItsDay)
{
    S s;
    for (const char *t : {"2024-03-05 08:00", "2024-03-05 17:00", "2024-03-06 08:00", "2024-03-06 17:00"})
        s.punch(t);
    PairingRun r(s, "2024-03-05");
    EXPECT_EQ(r.next().size(), 1u);
    EXPECT_EQ(r.next(), (Pairs{{at("2024-03-06 08:00"), at("2024-03-06 17:00")}}));
}

} // namespace
