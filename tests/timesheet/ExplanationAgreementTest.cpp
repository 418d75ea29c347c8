// The explanation re-runs the computation with a recorder attached; whatever
// it tells, the rows it ends with must be the rows of the ordinary run, on
// every rule path: every day kind, the six rest-day rules, roundings and
// completions, approvals, meal tiers, sick-visit conversion, calendar days,
// hires and leavers, day and night shifts.
#include "ScenarioCase.h"

#include "timesheet/DayExplainer.h"
#include "timesheet/SonucColumns.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using S = TimesheetScenario;

// One rule path through the month. restRule becomes the hundreds part of the settings' HHT
// (restRule * 100 + 45). night swaps which shift is the person's first. busy switches monthOf to
// its second set of settings and inputs.
struct Variant
{
    int restRule;
    bool night;
    bool busy; // roundings, completions, calendar days, Saturday schedule, sick visits
};

// ISO yyyy-MM-dd text. It is used as the date prefix that a time is appended to after a space, and
// as the key for rowsOf.
std::string dayText(const QDate &d)
{
    return d.toString(Qt::ISODate).toStdString();
}

// A small deterministic generator, so every variant gets its own month.
class Dice
{
public:
    // Multiplying by a large odd constant spreads consecutive seeds 1, 2, 3 far apart in the state
    // space. The arithmetic is unsigned, so it wraps modulo 2^32. The + 1 keeps seed 0 from
    // starting at 0.
    explicit Dice(unsigned seed)
        : m_state(seed * 2654435761u + 1)
    {
    }
    // One linear congruential step, then the low 16 bits are dropped before the modulo. The result
    // is in 0..n-1, and n must be positive because modulo by zero is undefined. Each call advances
    // the state, so the order of calls fixes the whole month for a seed.
    int below(int n)
    {
        m_state = m_state * 1103515245u + 12345u;
        return int((m_state >> 16) % unsigned(n));
    }

private:
    unsigned m_state;
};

// Adds one in/out pair with both times on the same calendar day d. onay and mesai are passed to
// addPair as given and default to 0.
void work(S &s, const QDate &d, const char *in, const char *out, int onay = 0, int mesai = 0)
{
    const std::string day = dayText(d);
    addPair(s, (day + ' ' + in).c_str(), (day + ' ' + out).c_str(), onay, mesai);
}

// Builds one March 2024 scenario from the variant and the seed. It sets up a day shift 1 with a
// 240-minute half-day holiday and meal tiers, and a night shift 2 with a premium window from 00:00
// to 06:00. It then adds settings, holidays, leaves, extra payments, and a punch stream drawn from
// Dice from 15 February to 31 March.
S monthOf(const Variant &v, unsigned seed)
{
    S s;
    addLeaveTypes(s);
    Grup &g = s.shift(1);
    g.YarimTatilHak = 240;
    g.FMYmkSure = {60, 120, 0};
    g.FMYmkKes = {15, 30, 0};
    g.Secenekler = Grup::MealTiersOnWorkingDays | Grup::MealTiersOnRestDays;
    Grup &night = s.shift(2);
    night.Prim1Bas = S::time("00:00");
    night.Prim1Bit = S::time("06:00");
    night.Prim1Yuzde = 50;
    night.Secenekler = Grup::Prim1MealUnpaid | Grup::PublicHolidayFirst;
    // MESAI lists the person's shifts in order. Night variants put shift 2 first and shift 1
    // second; day variants do the reverse.
    s.person.person.MESAI = v.night ? std::array<int, 4> {2, 1, 0, 0} : std::array<int, 4> {1, 2, 0, 0};
    s.person.person.Aylik = Money::fromUnits(300000000);

    AyarlarRecord &a = s.settings();
    a.BirGunSaat = 7 * 3600 + 30 * 60;
    // The hundreds part carries the variant's rule, giving 145, 245, 445, 845, 1645 or 3245. The
    // 45 stays the same in every variant, and 145 is the value ExplanationStepsTest shows as "at
    // least 45 hours".
    a.HHT = v.restRule * 100 + 45;
    a.SSKGun = 230;
    a.FzUcrOran = {150, 200, 200, 150, 200};
    // Only busy variants get entry and exit roundings, daily and monthly completion, sick-visit
    // conversion, a Saturday schedule, calendar days, an early-March leave and a hiring date of 2
    // March. Plain variants instead get mid-month leaves and a leaving date of 27 March. This
    // gives both kinds of variant days with no rows.
    if (v.busy) {
        a.Secenekler = AyarlarRecord::FirstRoundingIn | AyarlarRecord::FirstRoundingOut | AyarlarRecord::LastRounding
            | AyarlarRecord::FirstRestDayAfterHiring;
        a.Giris15 = 20;
        a.Giris30 = 35;
        a.Cikis30 = 25;
        a.Cikis60 = 55;
        a.GirCikTol = 15 * 100 + 15;
        a.Shift = AyarlarRecord::DailyCompletion | AyarlarRecord::MonthlyCompletion;
        a.ViziteRaporTumu = 20000 + 3;
        g.Tatil1 = 0;
        g.CmtsBasMes = S::time("08:00");
        g.CmtsBitMes = S::time("13:00");
        s.calendarDay("2024-03-09", 3, 1);
        s.calendarDay("2024-03-15", 2, 1);
        s.calendarDay("2024-03-20", 1, v.night ? 2 : 1);
        s.leave("2024-03-04 08:00", "2024-03-07 17:00", 4);
        s.person.person.BASLANGIC = S::at("2024-03-02 00:00");
    } else {
        s.leave("2024-03-11 08:00", "2024-03-13 17:00", 5);
        s.leave("2024-03-21 08:00", "2024-03-21 17:00", 2);
        s.person.person.BITIS = S::at("2024-03-27 00:00");
    }
    // Four holidays of kinds 0 to 3, on Tuesdays 12, 19 and 26 and on Thursday 28 March. Kind 1 is
    // the half-day kind, as the half-day case in ExplanationStepsTest shows.
    s.holiday("2024-03-12", 0);
    s.holiday("2024-03-19", 1);
    s.holiday("2024-03-26", 2);
    s.holiday("2024-03-28", 3);
    s.extraPayment("2024-03-15", "250", 3);
    s.extraPayment("2024-03-18", "40", 21);

    // Punches start two weeks before the computed range, so the first weeks of March have earlier
    // work behind them. For example, the week ending Sunday 3 March begins on Monday 26 February.
    Dice dice(seed);
    for (QDate d(2024, 2, 15); d <= QDate(2024, 3, 31); d = d.addDays(1)) {
        const int wd = d.dayOfWeek();
        // Night variants work each weekday from about 22:00 to about 06:00 the next day, always
        // with mesai 30. One draw in eight drops the day, and one in six of the kept pairs carries
        // onay 4. The draws run in a fixed order (3, 4, 8, then 6 only for kept pairs), so
        // reordering them changes every seed's month.
        if (v.night && wd <= 5) {
            const QDate next = d.addDays(1);
            const std::string in = dayText(d) + (dice.below(3) == 0 ? " 22:12" : " 21:56:40");
            const std::string out = dayText(next) + (dice.below(4) == 0 ? " 07:30" : " 06:03");
            if (dice.below(8) != 0)
                addPair(s, in.c_str(), out.c_str(), dice.below(6) == 0 ? 4 : 0, 30);
            continue;
        }
        // Saturdays are worked with chance one in three and Sundays one in four. Night variants
        // also reach these branches, because their own branch only covers Monday to Friday.
        if (wd == 6) {
            if (dice.below(3) == 0)
                work(s, d, "09:00", "14:10");
            continue;
        }
        if (wd == 7) {
            if (dice.below(4) == 0)
                work(s, d, "10:00", "15:40");
            continue;
        }
        // Twelve weekday patterns. Case 0 is absent; 1 and 2 are late arrivals; 3 leaves early; 4
        // and 5 are long days with approval codes; 6 is a split day; 7 and the default (cases 10
        // and 11) punch near the shift times with seconds; 8 is a morning leave followed by work;
        // 9 is a very long day.
        switch (dice.below(12)) {
        case 0:
            break; // absent
        case 1:
            work(s, d, "08:25", "17:00");
            break;
        case 2:
            work(s, d, "08:07", "17:00");
            break;
        case 3:
            work(s, d, "08:00", "16:10");
            break;
        case 4:
            work(s, d, "08:00", "19:30", 4, 100);
            break;
        case 5:
            work(s, d, "08:00", "19:00", 2);
            break;
        case 6:
            work(s, d, "08:00", "12:00");
            work(s, d, "13:05", "17:00");
            break;
        case 7:
            work(s, d, "07:58:36", "18:00");
            break;
        case 8: {
            const std::string day = dayText(d);
            // A further draw sets the leave type to 1 or 2, covering the two hours before the
            // 10:00 in punch.
            s.leave((day + " 08:00").c_str(), (day + " 10:00").c_str(), 1 + dice.below(2));
            work(s, d, "10:00", "17:00");
            break;
        }
        case 9:
            work(s, d, "06:30", "20:45:10");
            break;
        default:
            work(s, d, "07:55:20", "17:04:50");
            break;
        }
    }
    // A last in punch without its out.
    s.punch("2024-03-29 08:01");
    return s;
}

// What the whole set of variants went through, so the test cannot pass on
// paths it never took.
struct Seen
{
    // Every GunTip2 value found among the run's rows.
    std::set<int> dayKinds; // GunTip2
    std::set<int> restRules;
    // Each flag turns true once any explanation step of any variant shows that rule path. The
    // flags are never reset.
    bool earned = false;
    bool notEarned = false;
    bool converted = false;
    bool mealTier = false;
    bool completion = false;
    bool balancing = false;
    bool late = false;
    bool partLeave = false;
    bool outsideEmployment = false;
    // Counts explained days, 31 per variant when no assertion cut a variant short.
    int personDays = 0;
};

// Computes March the ordinary way and with the explainer over the same range. For each of the 31
// days it requires equal rows, equal identity columns, and closing-step figures that are sums over
// the day's rows. It records the paths taken in seen.
void checkVariant(const Variant &v, unsigned seed, Seen &seen)
{
    const S s = monthOf(v, seed);
    const CollectingSink ordinary = s.run("2024-03-01", "2024-03-31");
    const RunInputs inputs = s.runInputs();
    const std::int64_t from = S::dayOf("2024-03-01");
    const std::int64_t to = S::dayOf("2024-03-31");
    // The computed range and the explained range are both all of March here. The second test
    // narrows only the explained part.
    const std::vector<DayExplanation> days = DayExplainer(inputs, s.person).explain(from, to, from, to);
    ASSERT_EQ(days.size(), 31u);
    seen.restRules.insert(v.restRule);

    for (const DayExplanation &d : days) {
        SCOPED_TRACE(dayText(d.date));
        ++seen.personDays;
        const std::vector<SonucRow> expected = ordinary.rowsOf(dayText(d.date).c_str());
        // Joining the differences into one string gives a single readable failure. An empty string
        // means every compared column and row agrees.
        EXPECT_EQ(SonucColumns::differences(expected, d.rows).join(u"; ").toStdString(), "");
        // Identity columns are compared only over the shorter of the two lists, so unequal row
        // counts cannot index past the end.
        for (std::size_t i = 0; i < std::min(expected.size(), d.rows.size()); ++i) {
            EXPECT_EQ(d.rows[i].Sicil, expected[i].Sicil);
            EXPECT_EQ(d.rows[i].AdSoyad, expected[i].AdSoyad);
            EXPECT_EQ(d.rows[i].SICILNO, expected[i].SICILNO);
        }
        // Every day must have at least one step, including days that have no rows.
        ASSERT_FALSE(d.steps.empty());
        // A day without rows has no closing step to check. Such a day is counted as outside
        // employment.
        if (expected.empty()) {
            seen.outsideEmployment = true;
            continue;
        }
        // The closing step's figures are the day's rows added up.
        const ExplanationStep &last = d.steps.back();
        ASSERT_EQ(last.text, QStringLiteral("Günün sonucu:"));
        int normal = 0;
        int missing = 0;
        int worked = 0;
        for (const SonucRow &r : expected) {
            normal += r.Normal;
            missing += r.Eksik;
            worked += r.Cal;
            seen.dayKinds.insert(r.GunTip2);
        }
        // Figures are read by position: 0 is Cal, 1 is Normal and 3 is Eksik, as in "Günün sonucu:
        // [Cal 515, Normal 455, Yemek 60, Eksik 25, ...]". Index 2 (Yemek) is not checked.
        EXPECT_EQ(last.figures.at(0), (ExplanationFigure {QStringLiteral("Cal"), worked}));
        EXPECT_EQ(last.figures.at(1), (ExplanationFigure {QStringLiteral("Normal"), normal}));
        EXPECT_EQ(last.figures.at(3), (ExplanationFigure {QStringLiteral("Eksik"), missing}));
        // Each flag depends on a fixed Turkish phrase in the explainer's step text. If a phrase is
        // reworded, its flag stays false and the first test fails.
        for (const ExplanationStep &step : d.steps) {
            const QString &t = step.text;
            seen.earned = seen.earned || (t.startsWith(u"Hafta tatili kuralı") && t.endsWith(u"hak edildi."));
            seen.notEarned = seen.notEarned || t.endsWith(u"hak edilmedi.");
            seen.converted = seen.converted || t.contains(u"rapor sayıldı");
            seen.mealTier = seen.mealTier || t.contains(u"yemek kademesi");
            seen.completion = seen.completion || t.startsWith(u"Günlük mesai tamamlama");
            seen.balancing = seen.balancing || t.startsWith(u"Denkleştirme onayı");
            seen.late = seen.late || t.startsWith(u"Geç kalma");
            seen.partLeave = seen.partLeave || t.contains(u"boşluk izinle kapandı");
        }
    }
}

// Runs 24 variants: six rest rules, times day or night, times busy or plain. Each variant gets its
// own seed, 1 to 24, so no two months are alike.
TEST(ExplanationAgreement, EveryPersonDayOfEveryRulePathEndsWithTheRowsOfTheRun)
{
    Seen seen;
    unsigned seed = 1;
    for (int rule : {1, 2, 4, 8, 16, 32})
        for (bool night : {false, true})
            for (bool busy : {false, true})
                checkVariant(Variant {rule, night, busy}, seed++, seen);

    // 24 × 31 = 744. An ASSERT inside checkVariant returns from that variant early, which shows up
    // here as a smaller count.
    EXPECT_EQ(seen.personDays, 24 * 31);
    EXPECT_EQ(seen.restRules.size(), 6u);
    // Holidays 16, contractual 32, rest day 64, absent 128, working 256,
    // missing out punch 512, leave 1024.
    EXPECT_EQ(seen.dayKinds, (std::set<int> {16, 32, 64, 128, 256, 512, 1024}));
    EXPECT_TRUE(seen.earned);
    EXPECT_TRUE(seen.notEarned);
    EXPECT_TRUE(seen.converted);
    EXPECT_TRUE(seen.mealTier);
    EXPECT_TRUE(seen.completion);
    EXPECT_TRUE(seen.balancing);
    EXPECT_TRUE(seen.late);
    EXPECT_TRUE(seen.partLeave);
    EXPECT_TRUE(seen.outsideEmployment);
}

// Computes all of March but explains only 18 to 20 March. Those days must still come out exactly
// as in the full run, so narrowing what is explained must not change what is computed before it.
TEST(ExplanationAgreement, ExplainingPartOfTheRangeTellsOnlyThoseDaysWithTheSameRows)
{
    const S s = monthOf(Variant {1, false, true}, 99);
    const CollectingSink ordinary = s.run("2024-03-01", "2024-03-31");
    const RunInputs inputs = s.runInputs();
    const std::vector<DayExplanation> days = DayExplainer(inputs, s.person)
                                                 .explain(S::dayOf("2024-03-01"), S::dayOf("2024-03-31"),
                                                          S::dayOf("2024-03-18"), S::dayOf("2024-03-20"));
    ASSERT_EQ(days.size(), 3u);
    for (const DayExplanation &d : days) {
        const std::vector<SonucRow> expected = ordinary.rowsOf(dayText(d.date).c_str());
        // In this busy variant the person is hired on 2 March and has no leaving date, so each of
        // the three days must have rows.
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(SonucColumns::differences(expected, d.rows).isEmpty()) << dayText(d.date);
    }
    EXPECT_EQ(days.front().date, QDate(2024, 3, 18));
    EXPECT_EQ(days.back().date, QDate(2024, 3, 20));
}

} // namespace
