// Typical days explained step by step, each line checked by hand against
// the rules. The site: shift 1 08:00-17:00, meal 12:00-13:00, tolerances
// 10 minutes, contractual holiday Saturday, rest day Sunday, classes:
// normal 1, public 3; shift 2 the night shift 22:00-06:00, meal 02:00-02:30.
#include "ScenarioCase.h"

#include "timesheet/DayExplainer.h"

#include <gtest/gtest.h>

namespace {

using S = TimesheetScenario;

// One parameter of the suite. setup adds shift changes, leaves and punches to a default scenario.
// The range computed runs from `from` to `day`, and only `day` is explained. lines holds the
// expected step lines in order.
struct StepCase
{
    const char *name;
    std::function<void(S &)> setup;
    const char *from; // the range computed
    const char *day;  // the day explained
    std::vector<const char *> lines;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << c.name;
}

// Shift 1 until 18:00 (plan 540) and the rest day earned by 45 hours of
// normal work; Monday to Friday of the week before Sunday 10 March worked
// 08:00-18:00 except `absent`.
void fortyFiveHourWeek(S &s, const char *absent)
{
    // Ending the shift at 18:00 makes the plan 600 minus the 60-minute meal, which is 540. Five
    // worked days then give 2700 minutes (45 hours) of normal work. With one day absent the week
    // has 4 × 540 = 2160.
    s.shift(1).BitMesai = S::time("18:00");
    // The explanation reads this value as "weekly normal work at least 45 hours", which is why
    // 2700 earns the rest day and 2160 does not.
    s.settings().HHT = 145;
    // 7 hours 30 minutes is 450 minutes, the HHTSaat an earned rest day gives.
    s.settings().BirGunSaat = 7 * 3600 + 30 * 60;
    for (const char *d : {"04", "05", "06", "07", "08"}) {
        // absent names one day of the week by its two digits. nullptr works all five days.
        if (absent && std::string(d) == absent)
            continue;
        const std::string day = std::string("2024-03-") + d;
        addPair(s, (day + " 08:00").c_str(), (day + " 18:00").c_str());
    }
}

// Built once, on the first call, and shared by the instantiation below.
const std::vector<StepCase> &cases()
{
    static const std::vector<StepCase> all = {
        {"LateInsideTheTolerance",
         [](S &s) { addPair(s, "2024-03-05 08:07", "2024-03-05 17:02"); },
         "2024-03-05",
         "2024-03-05",
         {"Okunan hareketler: 1) 08:07 - 17:02",
          "Günün vardiyası 1 (Gündüz, 08:00-17:00, yemek 12:00-13:00): kişinin 1. vardiyası; hareketler bu "
          "vardiyayla 533 dk örtüşüyor.",
          "Çift 1 giriş 08:07 → 08:00: giriş toleransı (-10/+10 dk) içinde, vardiya saatine çekildi.",
          "Çift 1 çıkış 17:02 → 17:00: çıkış toleransı (-10/+10 dk) içinde, vardiya saatine çekildi.",
          "Gün türü: çalışma günü. [Plan 480]",
          "Çift 1 (08:00 - 17:00): vardiya içindeki süre yemek düşülerek normal, vardiya dışındaki süre Fazla1 "
          "(vardiyanın çalışma günü sınıfı). [Cal 540, Yemek 60, Normal 480, Fazla1 0, Eksik 0]",
          "Günün sonucu: [Cal 540, Normal 480, Yemek 60, Eksik 0]"}},
        {"LateOutsideTheTolerance",
         [](S &s) { addPair(s, "2024-03-05 08:25", "2024-03-05 17:00"); },
         "2024-03-05",
         "2024-03-05",
         {"Okunan hareketler: 1) 08:25 - 17:00",
          "Günün vardiyası 1 (Gündüz, 08:00-17:00, yemek 12:00-13:00): kişinin 1. vardiyası; hareketler bu "
          "vardiyayla 515 dk örtüşüyor.",
          "Çift 1 giriş 08:25: giriş toleransı (-10/+10 dk) dışında, olduğu gibi.",
          "Çift 1 çıkış 17:00: vardiya saatinde.", "Gün türü: çalışma günü. [Plan 480]",
          "Çift 1 (08:25 - 17:00): vardiya içindeki süre yemek düşülerek normal, vardiya dışındaki süre Fazla1 "
          "(vardiyanın çalışma günü sınıfı). [Cal 515, Yemek 60, Normal 455, Fazla1 0, Eksik 25]",
          "Geç kalma: giriş 08:25, vardiya başı 08:00. [GecKal 25]",
          "Günün sonucu: [Cal 515, Normal 455, Yemek 60, Eksik 25, GecKal 25]"}},
        {"NightShiftOverMidnight",
         [](S &s) {
             // Shift 2 is the only shift. The pair runs from 21:52 to 06:04 and is explained on 5
             // March, the day it starts. Both ends are within 10 minutes of the shift times, so
             // they snap to 22:00 and 06:00: 480 worked, less a 30-minute meal, gives 450 normal.
             s.person.person.MESAI = {2, 0, 0, 0};
             addPair(s, "2024-03-05 21:52", "2024-03-06 06:04");
         },
         "2024-03-05",
         "2024-03-05",
         {"Okunan hareketler: 1) 21:52 - 06:04 (ertesi gün)",
          "Günün vardiyası 2 (Gece, 22:00-06:00, yemek 02:00-02:30): kişinin 1. vardiyası; hareketler bu "
          "vardiyayla 480 dk örtüşüyor.",
          "Çift 1 giriş 21:52 → 22:00: giriş toleransı (-10/+10 dk) içinde, vardiya saatine çekildi.",
          "Çift 1 çıkış 06:04 (ertesi gün) → 06:00 (ertesi gün): çıkış toleransı (-10/+10 dk) içinde, vardiya "
          "saatine çekildi.",
          "Gün türü: çalışma günü. [Plan 450]",
          "Çift 1 (22:00 - 06:00 (ertesi gün)): vardiya içindeki süre yemek düşülerek normal, vardiya dışındaki "
          "süre Fazla1 (vardiyanın çalışma günü sınıfı). [Cal 480, Yemek 30, Normal 450, Fazla1 0, Eksik 0]",
          "Günün sonucu: [Cal 480, Normal 450, Yemek 30, Eksik 0]"}},
        {"HalfDayHolidayWorkedToItsEnd",
         [](S &s) {
             // The holiday kind 1 makes this a half-day holiday with a 240-minute allowance, so
             // the shift ends at 13:00. 08:00 to 13:00 is 300 worked, less the 60-minute meal,
             // giving 240 normal, all reported as HRTSaat.
             s.shift(1).YarimTatilHak = 240;
             s.holiday("2024-03-05", 1);
             addPair(s, "2024-03-05 08:00", "2024-03-05 13:00");
         },
         "2024-03-05",
         "2024-03-05",
         {"Okunan hareketler: 1) 08:00 - 13:00",
          "Günün vardiyası 1 (Gündüz, 08:00-17:00, yemek 12:00-13:00): kişinin 1. vardiyası; hareketler bu "
          "vardiyayla 300 dk örtüşüyor.",
          "Çift 1 giriş 08:00: vardiya saatinde.",
          "Çift 1 çıkış 13:00: çıkış toleransı (-10/+10 dk) dışında, olduğu gibi.",
          "Gün türü: yarım gün resmi tatil (tatil günleri listesi).",
          "Yarım gün tatil: vardiya 17:00 yerine 13:00'de biter (yarım tatil hakkı 240 dk). [Plan 240]",
          "Çift 1 (08:00 - 13:00): vardiya içindeki süre yemek düşülerek normal, vardiya dışındaki süre Fazla3 "
          "(vardiyanın resmi tatil sınıfı). [Cal 300, Yemek 60, Normal 240, Fazla3 0, Eksik 0, HRTSaat 240]",
          "Günün sonucu: [Cal 300, Normal 240, Yemek 60, Eksik 0, HRTSaat 240]"}},
        {"RestDayEarnedByAFullWeek",
         [](S &s) { fortyFiveHourWeek(s, nullptr); },
         "2024-03-04",
         "2024-03-10",
         {"Bu güne ait hareket yok.",
          "Günün vardiyası 1 (Gündüz, 08:00-18:00, yemek 12:00-13:00): kişinin vardiyası. [Plan 540]",
          "Hafta tatili (vardiyada tanımlı gün: Pazar).",
          "Hafta tatili kuralı: haftalık normal çalışma en az 45 saat; hak edildi. [Hafta normal 2700, Hafta fazla "
          "0, Devamsız gün 0]",
          "Hafta tatili sonucu. [HHTSaat 450, HHTGun 1, SSK 1]",
          "Günün sonucu: [Cal 0, Normal 0, Yemek 0, Eksik 0, HHTSaat 450]"}},
        {"RestDayLostByAnAbsentWednesday",
         [](S &s) { fortyFiveHourWeek(s, "06"); },
         "2024-03-04",
         "2024-03-10",
         {"Bu güne ait hareket yok.",
          "Günün vardiyası 1 (Gündüz, 08:00-18:00, yemek 12:00-13:00): kişinin vardiyası. [Plan 540]",
          "Hafta tatili (vardiyada tanımlı gün: Pazar).",
          "Hafta tatili kuralı: haftalık normal çalışma en az 45 saat; hak edilmedi. [Hafta normal 2160, Hafta "
          "fazla 0, Devamsız gün 1]",
          "Hafta tatili sonucu. [HHTSaat 0, HHTGun 0, SSK 0]", "Günün sonucu: [Cal 0, Normal 0, Yemek 0, Eksik 0]"}},
        {"LeaveOverTheMorning",
         [](S &s) {
             // The type 5 leave from 08:00 to 10:00 closes the 120-minute gap before the 10:00 in
             // punch. That gap becomes GirisIzin 120 instead of missing time, so Eksik is 0.
             addLeaveTypes(s);
             s.leave("2024-03-05 08:00", "2024-03-05 10:00", 5);
             addPair(s, "2024-03-05 10:00", "2024-03-05 17:00");
         },
         "2024-03-05",
         "2024-03-05",
         {"Okunan hareketler: 1) 10:00 - 17:00",
          "Günün vardiyası 1 (Gündüz, 08:00-17:00, yemek 12:00-13:00): kişinin 1. vardiyası; hareketler bu "
          "vardiyayla 420 dk örtüşüyor.",
          "Çift 1 giriş 10:00: giriş toleransı (-10/+10 dk) dışında, olduğu gibi.",
          "Çift 1 çıkış 17:00: vardiya saatinde.", "Gün türü: çalışma günü. [Plan 480]",
          "Çift 1 (10:00 - 17:00): vardiya içindeki süre yemek düşülerek normal, vardiya dışındaki süre Fazla1 "
          "(vardiyanın çalışma günü sınıfı). [Cal 420, Yemek 60, Normal 360, Fazla1 0, Eksik 0]",
          "Çift 1 öncesindeki boşluk izinle kapandı: izin türü 5 (Yıllık). [GirisIzin 120, Eksik 0]",
          "Günün sonucu: [Cal 420, Normal 360, Yemek 60, Eksik 0, Izin 120]"}},
    };
    return all;
}

// An empty fixture; each run builds its own scenario from the case.
class ExplanationStepsTest : public ::testing::TestWithParam<StepCase>
{
};

// Computes from c.from, explains only c.day, and compares the lines one at a time. The loop runs
// to the longer list, and value() returns an empty string past the end. A missing or extra line
// therefore shows up as a single mismatch with its line number.
TEST_P(ExplanationStepsTest, LinesMatchTheHandCheckedExplanation)
{
    const StepCase &c = GetParam();
    S s;
    c.setup(s);
    const RunInputs inputs = s.runInputs();
    const std::int64_t day = S::dayOf(c.day);
    // The rest-day cases compute from Monday 4 March, so the week's work exists before Sunday 10
    // March is explained.
    const std::vector<DayExplanation> days = DayExplainer(inputs, s.person).explain(S::dayOf(c.from), day, day, day);
    ASSERT_EQ(days.size(), 1u);
    QStringList got;
    for (const ExplanationStep &step : days.front().steps)
        got.append(step.line());
    QStringList want;
    for (const char *line : c.lines)
        want.append(QString::fromUtf8(line));
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
        EXPECT_EQ(got.value(i).toStdString(), want.value(i).toStdString()) << "line " << i + 1;
    // The explained day's rows are the ordinary run's.
    EXPECT_EQ(days.front().rows.size(), s.run(c.from, c.day).rowsOf(c.day).size());
}

// Names each instance after its case, for example
// Days/ExplanationStepsTest.LinesMatchTheHandCheckedExplanation/LateInsideTheTolerance. A case
// name must therefore be a valid gtest identifier, with no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Days, ExplanationStepsTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<StepCase> &info) { return std::string(info.param.name); });

} // namespace
