// Hand-checked days: each case gives the punches and rules of one day and
// every time column of the rows it must produce (see ExpectedRow).
#include "ExpectedRow.h"
#include "TimesheetScenario.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using S = TimesheetScenario;

// One test parameter: a name that also becomes the gtest test name, a setup applied to a fresh
// scenario, the day to compute, and the rows that day must give, in order.
struct DayCase
{
    const char *name;
    // Changes the scenario before the day is computed. An empty lambda keeps the scenario as
    // built, which the absent-day cases use.
    std::function<void(S &)> setup;
    const char *day;
    // Compared row by row in order, and its size must equal the number of rows produced.
    std::vector<ExpectedRow> rows;
};

// Zeroes the four entry and exit tolerances of shift 1, so punches off the shift edges are not
// snapped and rounding or lateness shows directly; for example, 08:20 stays 08:20 and costs 20
// late minutes.
void noTolerances(S &s)
{
    Grup &g = s.shift(1);
    g.GirTolEksi = g.GirTolArti = g.CikTolEksi = g.CikTolArti = 0;
}

// Adds an in punch and an out punch, and onay and mesai go only with the out punch. The balancing
// cases read mesai as hours and minutes: onay 4 with 30 gives 30 balancing minutes, with 130 gives
// 90, and with 0 moves all 120 overtime minutes. Onay 2 sends the 120 to Bos instead.
void pair(S &s, const char *in, const char *out, int onay = 0, int mesai = 0)
{
    s.punch(in);
    s.punch(out, onay, mesai);
}

// Saturday is a half working day 08:00-13:00 instead of the contractual holiday.
void halfSaturday(S &s)
{
    // Clearing Tatil1 stops Saturday 2024-03-09 being treated as the contractual holiday, so the
    // 08:00-13:00 window applies.
    Grup &g = s.shift(1);
    g.Tatil1 = 0;
    g.CmtsBasMes = S::time("08:00");
    g.CmtsBitMes = S::time("13:00");
}

void nightShift(S &s)
{
    // Puts shift 2 alone in the first slot. The rows expect it to run 22:00 to 06:00 with a
    // 30-minute meal, so 22:00-05:30 gives 450 worked, 420 normal and 30 early leaving.
    s.person.person.MESAI = {2, 0, 0, 0};
}

// Expected GunTip of a row made from an in punch and an out punch.
constexpr int Pair = 50;
// Expected GunTip of a row made from an in punch with no out punch.
constexpr int Missing = 5;
// Expected GunTip2 of rows on an ordinary working day.
constexpr int Working = 256;

// Builds the table once, on the first call. In March 2024 the 5th is a Tuesday, the 9th the
// Saturday contractual holiday and the 10th the Sunday rest day.
const std::vector<DayCase> &cases()
{
    // Times are in minutes. In the first case, 07:55-17:06 on a working day snaps into
    // 08:00-17:00, and 540 worked less the 60 meal gives 480 normal. The same punches on the
    // Sunday rest day are taken as punched, so 551 less 60 gives 491 in Fazla2.
    static const std::vector<DayCase> list = {
        // Snapping, rounding, lateness, early leaving.
        {"SnapWithinTolerances0755To1706", [](S &s) { pair(s, "2024-03-05 07:55", "2024-03-05 17:06"); }, "2024-03-05",
         {{.Cal = 540, .Normal = 480, .Yemek = 60, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"RestDayWeekdayIsNotSnapped", [](S &s) { pair(s, "2024-03-10 07:55", "2024-03-10 17:06"); }, "2024-03-10",
         {{.Cal = 551, .Yemek = 60, .Fazla2 = 491, .GunTip = Pair, .GunTip2 = 64}}},
        {"EntryFirstRounding0804To0800",
         [](S &s) {
             // Giris0 = 5 lets 08:04 round back to 08:00, so the day is full with no lateness.
             noTolerances(s);
             s.settings().Secenekler = AyarlarRecord::FirstRoundingIn;
             s.settings().Giris0 = 5;
             pair(s, "2024-03-05 08:04", "2024-03-05 17:00");
         },
         "2024-03-05", {{.Cal = 540, .Normal = 480, .Yemek = 60, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"EntryFirstRoundingLeaves0806",
         [](S &s) {
             // 08:06 is past the 5 minutes and stays as punched: 17:00 less 08:06 is 534 worked,
             // with 474 normal and 6 minutes late and missing.
             noTolerances(s);
             s.settings().Secenekler = AyarlarRecord::FirstRoundingIn;
             s.settings().Giris0 = 5;
             pair(s, "2024-03-05 08:06", "2024-03-05 17:00");
         },
         "2024-03-05",
         {{.Cal = 534, .Normal = 474, .Yemek = 60, .Eksik = 6, .GecKal = 6, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"EntryLastRoundingStep15Turns0806To0815",
         [](S &s) {
             // Adding LastRounding with GirCikTol 15 moves the unrounded 08:06 up to 08:15, giving
             // 525 worked and 15 minutes late and missing.
             noTolerances(s);
             s.settings().Secenekler = AyarlarRecord::FirstRoundingIn | AyarlarRecord::LastRounding;
             s.settings().Giris0 = 5;
             s.settings().GirCikTol = 15;
             pair(s, "2024-03-05 08:06", "2024-03-05 17:00");
         },
         "2024-03-05",
         {{.Cal = 525, .Normal = 465, .Yemek = 60, .Eksik = 15, .GecKal = 15, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"ExitFirstRounding1656To1700",
         [](S &s) {
             // The expected 540 counts the 16:56 exit as 17:00, since 56 minutes past the hour is
             // beyond Cikis60 = 55.
             noTolerances(s);
             AyarlarRecord &a = s.settings();
             a.Secenekler = AyarlarRecord::FirstRoundingOut;
             a.Cikis15 = 10, a.Cikis30 = 25, a.Cikis45 = 40, a.Cikis60 = 55;
             pair(s, "2024-03-05 08:00", "2024-03-05 16:56");
         },
         "2024-03-05", {{.Cal = 540, .Normal = 480, .Yemek = 60, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"ExitLastRoundingAloneTurns1656To1645",
         [](S &s) {
             // LastRounding alone moves 16:56 down to 16:45, giving 525 worked and 15 minutes of
             // early leaving.
             noTolerances(s);
             s.settings().Secenekler = AyarlarRecord::LastRounding;
             s.settings().GirCikTol = 1515;
             pair(s, "2024-03-05 08:00", "2024-03-05 16:56");
         },
         "2024-03-05",
         {{.Cal = 525, .Normal = 465, .Yemek = 60, .Eksik = 15, .ErGit = 15, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"ExitFirstThenLastRounding1656To1700",
         [](S &s) {
             // First rounding lifts 16:56 to 17:00, and LastRounding then leaves it there, so the
             // day is full.
             noTolerances(s);
             AyarlarRecord &a = s.settings();
             a.Secenekler = AyarlarRecord::FirstRoundingOut | AyarlarRecord::LastRounding;
             a.GirCikTol = 1515;
             a.Cikis15 = 10, a.Cikis30 = 25, a.Cikis45 = 40, a.Cikis60 = 55;
             pair(s, "2024-03-05 08:00", "2024-03-05 16:56");
         },
         "2024-03-05", {{.Cal = 540, .Normal = 480, .Yemek = 60, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"LateArrival0820WithoutTolerances",
         [](S &s) {
             // With no tolerance, 08:20 costs 20 late minutes: 520 worked and 460 normal.
             noTolerances(s);
             pair(s, "2024-03-05 08:20", "2024-03-05 17:00");
         },
         "2024-03-05",
         {{.Cal = 520, .Normal = 460, .Yemek = 60, .Eksik = 20, .GecKal = 20, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"SecondsAreDroppedWhenRoundingIsOn",
         [](S &s) {
             // The expected values equal those for 08:20, so the 59 seconds add no minute.
             noTolerances(s);
             s.settings().Secenekler = AyarlarRecord::FirstRoundingIn;
             pair(s, "2024-03-05 08:20:59", "2024-03-05 17:00");
         },
         "2024-03-05",
         {{.Cal = 520, .Normal = 460, .Yemek = 60, .Eksik = 20, .GecKal = 20, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},

        // Overtime, meal tiers, balancing, cancelled overtime, completion.
        {"MealTier120Takes30From150",
         [](S &s) {
             // 08:00-19:30 is 690 worked. The 150 minutes past 17:00 reach the 120 tier, which
             // takes 30 more meal minutes: Yemek 60 + 30 = 90 and Fazla1 150 - 30 = 120.
             Grup &g = s.shift(1);
             g.Secenekler = Grup::MealTiersOnWorkingDays;
             g.FMYmkSure = {120, 240, 0};
             g.FMYmkKes = {30, 60, 0};
             pair(s, "2024-03-05 08:00", "2024-03-05 19:30");
         },
         "2024-03-05",
         {{.Cal = 690, .Normal = 480, .Yemek = 90, .Fazla1 = 120, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"MealTier240Takes60",
         [](S &s) {
             // 780 worked gives 240 overtime, which reaches the second tier: 60 more meal minutes
             // and Fazla1 180.
             Grup &g = s.shift(1);
             g.Secenekler = Grup::MealTiersOnWorkingDays;
             g.FMYmkSure = {120, 240, 0};
             g.FMYmkKes = {30, 60, 0};
             pair(s, "2024-03-05 08:00", "2024-03-05 21:00");
         },
         "2024-03-05",
         {{.Cal = 780, .Normal = 480, .Yemek = 120, .Fazla1 = 180, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"MealTiersOffOnWorkingDays",
         [](S &s) {
             // The same tiers without MealTiersOnWorkingDays leave the 150 overtime minutes whole.
             s.shift(1).FMYmkSure = {120, 240, 0};
             s.shift(1).FMYmkKes = {30, 60, 0};
             pair(s, "2024-03-05 08:00", "2024-03-05 19:30");
         },
         "2024-03-05",
         {{.Cal = 690, .Normal = 480, .Yemek = 60, .Fazla1 = 150, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"BalancingWithoutMinutesTakesAllOvertime",
         [](S &s) { pair(s, "2024-03-05 08:00", "2024-03-05 19:00", 4, 0); }, "2024-03-05",
         {{.Cal = 660, .Normal = 480, .Yemek = 60, .Denklestir = 120, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"BalancingOfThirtyMinutes", [](S &s) { pair(s, "2024-03-05 08:00", "2024-03-05 19:00", 4, 30); },
         "2024-03-05",
         {{.Cal = 660, .Normal = 480, .Yemek = 60, .Fazla1 = 90, .Denklestir = 30, .SSK = 1, .GunTip = Pair,
           .GunTip2 = Working}}},
        {"BalancingOfOneHourThirtyWrittenAs130", [](S &s) { pair(s, "2024-03-05 08:00", "2024-03-05 19:00", 4, 130); },
         "2024-03-05",
         {{.Cal = 660, .Normal = 480, .Yemek = 60, .Fazla1 = 30, .Denklestir = 90, .SSK = 1, .GunTip = Pair,
           .GunTip2 = Working}}},
        {"CancelledOvertimeGoesToBos", [](S &s) { pair(s, "2024-03-05 08:00", "2024-03-05 19:00", 2, 0); },
         "2024-03-05",
         {{.Cal = 660, .Normal = 480, .Yemek = 60, .Bos = 120, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"DailyCompletionFillsMissingFromOvertime",
         [](S &s) {
             // DailyCompletion fills the 60 late minutes from overtime. 600 worked leaves 120 past
             // 17:00; 60 of them bring normal up to 480 and 60 stay in Fazla1. GecKal still
             // records 60, but Eksik is 0.
             noTolerances(s);
             s.settings().Shift = AyarlarRecord::DailyCompletion;
             pair(s, "2024-03-05 09:00", "2024-03-05 19:00");
         },
         "2024-03-05",
         {{.Cal = 600, .Normal = 480, .Yemek = 60, .Fazla1 = 60, .GecKal = 60, .SSK = 1, .GunTip = Pair,
           .GunTip2 = Working}}},

        // Night shift, day offset, several pairs, a missing out punch.
        {"NightShiftEarlyLeaving",
         [](S &s) {
             nightShift(s);
             pair(s, "2024-03-05 22:00", "2024-03-06 05:30");
         },
         "2024-03-05",
         {{.Cal = 450, .Normal = 420, .Yemek = 30, .Eksik = 30, .ErGit = 30, .SSK = 1, .GunTip = Pair,
           .GunTip2 = Working, .Grup = 2}}},
        {"NightShiftSnapped2155To0602",
         [](S &s) {
             // 21:55 and 06:02 snap to 22:00-06:00: 480 worked and 450 normal after the 30-minute
             // meal.
             nightShift(s);
             pair(s, "2024-03-05 21:55", "2024-03-06 06:02");
         },
         "2024-03-05",
         {{.Cal = 480, .Normal = 450, .Yemek = 30, .SSK = 1, .GunTip = Pair, .GunTip2 = Working, .Grup = 2}}},
        {"NextDayOffsetShiftTakesThePairOnItsDay",
         [](S &s) {
             // Shift 3 runs 23:00-07:00 with VarGunSec 1. The pair punched on the 4th is expected
             // on the 5th as one 480-minute normal row with no meal.
             Grup &g = s.shift(3);
             g.BasMesai = S::time("23:00");
             g.BitMesai = S::time("07:00");
             g.VarGunSec = 1;
             g.NormalFazla = 1;
             s.person.person.MESAI = {3, 0, 0, 0};
             pair(s, "2024-03-04 23:00", "2024-03-05 07:00");
         },
         "2024-03-05", {{.Cal = 480, .Normal = 480, .SSK = 1, .GunTip = Pair, .GunTip2 = Working, .Grup = 3}}},
        {"ThreePairsOnlyTheLastCarriesTheDay",
         [](S &s) {
             // The three pairs total 425 minutes. The 55 missing from 480 are 10 late, 15 between
             // 10:00 and 10:15 and 30 early, and they appear only on the last row. The 12:00-13:00
             // gap is not counted as missing.
             noTolerances(s);
             pair(s, "2024-03-05 08:10", "2024-03-05 10:00");
             pair(s, "2024-03-05 10:15", "2024-03-05 12:00");
             pair(s, "2024-03-05 13:00", "2024-03-05 16:30");
         },
         "2024-03-05",
         {{.Cal = 110, .Normal = 110, .SSK = 1, .GunTip = Pair, .GunTip2 = Working},
          {.Cal = 105, .Normal = 105, .SSK = 1, .GunTip = Pair, .GunTip2 = Working},
          {.Cal = 210, .Normal = 210, .Eksik = 55, .ErGit = 30, .GecKal = 10, .SSK = 1, .GunTip = Pair,
           .GunTip2 = Working}}},
        {"ThirdPunchAtTheEndHasNoOutPunch",
         [](S &s) {
             // The lone 18:00 punch after the full pair gives a second row with no times.
             pair(s, "2024-03-05 08:00", "2024-03-05 17:00");
             s.punch("2024-03-05 18:00");
         },
         "2024-03-05",
         {{.Cal = 540, .Normal = 480, .Yemek = 60, .SSK = 1, .GunTip = Pair, .GunTip2 = Working},
          {.SSK = 1, .GunTip = Missing, .GunTip2 = 512}}},

        // Half-day Saturday schedule.
        {"HalfSaturdayScheduleWorked",
         [](S &s) {
             // 07:55-13:04 snaps to the 08:00-13:00 window: 300 normal and no meal.
             halfSaturday(s);
             pair(s, "2024-03-09 07:55", "2024-03-09 13:04");
         },
         "2024-03-09", {{.Cal = 300, .Normal = 300, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"HalfSaturdayOvertimeTakesMealTiers",
         [](S &s) {
             halfSaturday(s);
             // The tiers apply here without MealTiersOnWorkingDays. Of 420 worked, the 120 minutes
             // past 13:00 lose 30 to the meal and 90 stay in Fazla1.
             s.shift(1).FMYmkSure = {120, 0, 0};
             s.shift(1).FMYmkKes = {30, 0, 0};
             pair(s, "2024-03-09 08:00", "2024-03-09 15:00");
         },
         "2024-03-09",
         {{.Cal = 420, .Normal = 300, .Yemek = 30, .Fazla1 = 90, .SSK = 1, .GunTip = Pair, .GunTip2 = Working}}},
        {"HalfSaturdayAbsentOwesTheHalfDay", [](S &s) { halfSaturday(s); }, "2024-03-09",
         {{.Eksik = 300, .DevGun = 1, .GunTip = 4, .GunTip2 = 128}}},

        // Rest day, contractual holiday, public holidays.
        {"ContractualHolidayWorked", [](S &s) { pair(s, "2024-03-09 08:00", "2024-03-09 12:00"); }, "2024-03-09",
         {{.Cal = 240, .Fazla4 = 240, .Tatil1Gun = 1, .SSK = 1, .GunTip = Pair, .GunTip2 = 32}}},
        {"ContractualHolidayMealTakenOffWithoutTiers", [](S &s) { pair(s, "2024-03-09 08:00", "2024-03-09 17:00"); },
         "2024-03-09", {{.Cal = 540, .Yemek = 60, .Fazla4 = 480, .Tatil1Gun = 1, .SSK = 1, .GunTip = Pair, .GunTip2 = 32}}},
        {"RestDayWorkedAndEarned",
         [](S &s) {
             // Setting HHT makes the worked rest day earn HHTSaat and HHTGun as well as Fazla2.
             s.settings().HHT = 1600;
             pair(s, "2024-03-10 08:00", "2024-03-10 12:00");
         },
         "2024-03-10",
         {{.Cal = 240, .Fazla2 = 240, .HHTSaat = 450, .HHTGun = 1, .SSK = 1, .GunTip = Pair, .GunTip2 = 64}}},
        {"PublicHolidayWorked",
         [](S &s) {
             // On a type 0 holiday, the worked time after the meal, 480, goes to Fazla3.
             s.holiday("2024-04-23", 0);
             pair(s, "2024-04-23 08:00", "2024-04-23 17:00");
         },
         "2024-04-23",
         {{.Cal = 540, .Yemek = 60, .Fazla3 = 480, .HRTSaat = 480, .HRTGun = 1, .SSK = 1, .GunTip = Pair, .GunTip2 = 16}}},
        {"ReligiousHolidayWorked",
         [](S &s) {
             // A type 2 holiday sends the same 480 to Fazla5 instead.
             s.holiday("2024-04-10", 2);
             pair(s, "2024-04-10 08:00", "2024-04-10 17:00");
         },
         "2024-04-10",
         {{.Cal = 540, .Yemek = 60, .Fazla5 = 480, .HRTSaat = 480, .HRTGun = 1, .SSK = 1, .GunTip = Pair, .GunTip2 = 16}}},
        {"HalfPublicHolidayMorning",
         [](S &s) {
             // Type 1 with YarimTatilHak 240: 08:00-13:00 is 300 less the 60 meal, giving 240
             // normal, and 240 is credited as HRTSaat.
             s.shift(1).YarimTatilHak = 240;
             s.holiday("2024-10-28", 1);
             pair(s, "2024-10-28 08:00", "2024-10-28 13:00");
         },
         "2024-10-28",
         {{.Cal = 300, .Normal = 240, .Yemek = 60, .HRTSaat = 240, .SSK = 1, .GunTip = Pair, .GunTip2 = 16}}},
        {"HalfPublicHolidayOvertimeMovesToHolidayClass",
         [](S &s) {
             // Working to 15:00 gives 360 after the meal: 240 normal, and the 120 beyond go to
             // Fazla3 rather than Fazla1.
             s.shift(1).YarimTatilHak = 240;
             s.holiday("2024-10-28", 1);
             pair(s, "2024-10-28 08:00", "2024-10-28 15:00");
         },
         "2024-10-28",
         {{.Cal = 420, .Normal = 240, .Yemek = 60, .Fazla3 = 120, .HRTSaat = 240, .SSK = 1, .GunTip = Pair,
           .GunTip2 = 16}}},
        {"HalfPublicHolidayTwoPairsCountMissingOnce",
         [](S &s) {
             // The two pairs give 120 + 90 normal. The 30-minute gap is owed once, on the last
             // row, while HRTSaat appears only on the first row.
             noTolerances(s);
             s.shift(1).YarimTatilHak = 240;
             s.holiday("2024-10-28", 1);
             pair(s, "2024-10-28 08:00", "2024-10-28 10:00");
             pair(s, "2024-10-28 10:30", "2024-10-28 13:00");
         },
         "2024-10-28",
         {{.Cal = 120, .Normal = 120, .HRTSaat = 240, .SSK = 1, .GunTip = Pair, .GunTip2 = 16},
          {.Cal = 150, .Normal = 90, .Yemek = 60, .Eksik = 30, .SSK = 1, .GunTip = Pair, .GunTip2 = 16}}},
        {"HolidayOnRestDayIsRestDayWithoutPriorityBit",
         [](S &s) {
             // Without PublicHolidayFirst the Sunday stays a rest day: Fazla2 and no SSK.
             s.holiday("2024-03-10", 0);
             pair(s, "2024-03-10 08:00", "2024-03-10 12:00");
         },
         "2024-03-10", {{.Cal = 240, .Fazla2 = 240, .GunTip = Pair, .GunTip2 = 64}}},
        {"HolidayOnRestDayIsHolidayWithPriorityBit",
         [](S &s) {
             // PublicHolidayFirst makes the holiday win: Fazla3 and HRTSaat 480.
             s.shift(1).Secenekler = Grup::PublicHolidayFirst;
             s.holiday("2024-03-10", 0);
             pair(s, "2024-03-10 08:00", "2024-03-10 12:00");
         },
         "2024-03-10",
         {{.Cal = 240, .Fazla3 = 240, .HRTSaat = 480, .HRTGun = 1, .SSK = 1, .GunTip = Pair, .GunTip2 = 16}}},
        {"CalendarMakesWednesdayTheRestDay",
         [](S &s) {
             // The calendar row turns Wednesday the 6th into the rest day, so the 240 minutes go
             // to Fazla2.
             s.calendarDay("2024-03-06", 3, 1);
             pair(s, "2024-03-06 08:00", "2024-03-06 12:00");
         },
         "2024-03-06", {{.Cal = 240, .Fazla2 = 240, .GunTip = Pair, .GunTip2 = 64}}},

        // Premium windows.
        {"PremiumWindowAfterMidnightWithMealUnpaid",
         [](S &s) {
             // Prim1 covers 00:00-06:00 at 50% with Prim1MealUnpaid. The expected 165 is half of
             // 330, which is the 360 window minutes less 30.
             nightShift(s);
             Grup &g = s.shift(2);
             g.Prim1Bas = S::time("00:00");
             g.Prim1Bit = S::time("06:00");
             g.Prim1Yuzde = 50;
             g.Secenekler = Grup::Prim1MealUnpaid;
             pair(s, "2024-03-05 22:00", "2024-03-06 06:00");
         },
         "2024-03-05",
         {{.Cal = 480, .Normal = 450, .Yemek = 60, .Prim = 165, .SSK = 1, .GunTip = Pair, .GunTip2 = Working,
           .Grup = 2}}},
        {"PremiumWindowOverMidnightRemovesOvertime",
         [](S &s) {
             // Prim2 covers 22:00-06:00 at 100% with Prim2NoOvertime. The 480 window minutes
             // become Prim, and the hour from 21:00 leaves nothing in any Fazla class.
             nightShift(s);
             Grup &g = s.shift(2);
             g.Prim2Bas = S::time("22:00");
             g.Prim2Bit = S::time("06:00");
             g.PrimYuzde = 100;
             g.Secenekler = Grup::Prim2NoOvertime;
             pair(s, "2024-03-05 21:00", "2024-03-06 06:00");
         },
         "2024-03-05",
         {{.Cal = 540, .Normal = 450, .Yemek = 30, .Prim = 480, .SSK = 1, .GunTip = Pair, .GunTip2 = Working,
           .Grup = 2}}},
        {"PremiumWindowEveningOfDayShift",
         [](S &s) {
             // Only 17:00-19:00 of the 17:00-20:00 window is worked: 25% of 120 gives 30 Prim, and
             // the 120 stay in Fazla1.
             Grup &g = s.shift(1);
             g.Prim1Bas = S::time("17:00");
             g.Prim1Bit = S::time("20:00");
             g.Prim1Yuzde = 25;
             pair(s, "2024-03-05 08:00", "2024-03-05 19:00");
         },
         "2024-03-05",
         {{.Cal = 660, .Normal = 480, .Yemek = 60, .Fazla1 = 120, .Prim = 30, .SSK = 1, .GunTip = Pair,
           .GunTip2 = Working}}},

        // Days without punches (no leave).
        {"AbsentWorkingDay", [](S &) {}, "2024-03-05", {{.Eksik = 480, .DevGun = 1, .GunTip = 4, .GunTip2 = 128}}},
        {"RestDayNotEarnedWithoutSettings", [](S &) {}, "2024-03-10", {{.GunTip = 3, .GunTip2 = 64}}},
        {"RestDayAlwaysEarned", [](S &s) { s.settings().HHT = 1600; }, "2024-03-10",
         {{.HHTSaat = 450, .HHTGun = 1, .SSK = 1, .GunTip = 3, .GunTip2 = 64}}},
        {"ContractualHolidayNotWorked", [](S &) {}, "2024-03-09", {{.Tatil1Gun = 1, .SSK = 1, .GunTip = 2, .GunTip2 = 32}}},
        {"PublicHolidayNotWorked", [](S &s) { s.holiday("2024-04-23", 0); }, "2024-04-23",
         {{.HRTSaat = 480, .HRTGun = 1, .SSK = 1, .GunTip = 1, .GunTip2 = 16}}},
        {"HalfPublicHolidayNotWorkedOwesTheRest",
         [](S &s) {
             // Absent on the half holiday: 240 are owed for the working half, and HRTSaat 240 is
             // still credited.
             s.shift(1).YarimTatilHak = 240;
             s.holiday("2024-10-28", 1);
         },
         "2024-10-28", {{.Eksik = 240, .HRTSaat = 240, .SSK = 1, .DevGun = 1, .GunTip = 4, .GunTip2 = 128}}},
    };
    return list;
}

// gtest calls this to print the parameter on failure, so it shows the case name instead of raw
// bytes.
void PrintTo(const DayCase &c, std::ostream *os)
{
    *os << c.name;
}

class DayCasesTest : public ::testing::TestWithParam<DayCase>
{
};

// Each case runs on its own fresh scenario, so no setup carries over between cases.
TEST_P(DayCasesTest, RowsMatchTheHandCheckedColumns)
{
    const DayCase &c = GetParam();
    TimesheetScenario scenario;
    c.setup(scenario);
    const std::vector<SonucRow> rows = scenario.day(c.day);
    // ASSERT ends the test when the counts differ, before the loop indexes c.rows.
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // differences is empty on a match; otherwise it lists each differing column, and the line
        // is prefixed with the 1-based row number.
        const QString diff = differences(rows[i], c.rows[i]);
        EXPECT_TRUE(diff.isEmpty()) << "row " << i + 1 << ": " << diff.toStdString();
    }
}

// Test names come from DayCase::name, so every name must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Days, DayCasesTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<DayCase> &info) { return std::string(info.param.name); });

} // namespace
