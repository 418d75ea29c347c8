#include "timesheet/WorkedTime.h"

#include "timesheet/DayResolution.h"
#include "timesheet/LeaveRules.h"
#include "timesheet/PersonRunState.h"
#include "timesheet/PunchRounding.h"
#include "timesheet/TimeSpans.h"
#include "timesheet/TimesheetRecorder.h"
#include "timesheet/WageRules.h"
#include "timesheet/WorkedMinutes.h"

#include <algorithm>

namespace {
// An overtime class outside 0..5 in a shift row counts as class 0.
int overtimeClass(int c)
{
    return c >= 0 && c <= 5 ? c : 0;
}

int minutesOf(int secondsOfDay)
{
    return TimeSpans::minutesOfDay(secondsOfDay);
}
} // namespace

bool WorkedTime::usesSaturdaySchedule() const
{
    return m_s.working.Tatil1 == 0 && m_s.weekday == 6 && m_s.working.hasSaturdaySchedule();
}

int WorkedTime::dayPlan() const
{
    return usesSaturdaySchedule() ? m_s.working.CmtsPlan : m_s.working.Plan;
}

void WorkedTime::prepare(Hareket &p) const
{
    const Grup &w = m_s.working;
    if (usesSaturdaySchedule()) {
        p.BasMesai = w.CmtsBasMes;
        p.BitMesai = w.CmtsBitMes;
        p.BasYemek = w.CmtsBasYmk;
        p.BitYemek = w.CmtsBitYmk;
        p.Plan = w.CmtsPlan;
        p.MesaiYemek = w.CmtsMesaiYemek;
    } else {
        p.BasMesai = w.BasMesai;
        p.BitMesai = w.BitMesai;
        p.BasYemek = w.BasYemek;
        p.BitYemek = w.BitYemek;
        p.Plan = w.Plan;
        p.MesaiYemek = w.MesaiYemek;
    }
    const bool snapAllowed = m_s.weekday != w.Tatil1 && m_s.weekday != w.HHT;
    const PunchRounding rounding(m_s.settings, w);
    const Moment in = p.GirisZaman;
    const Moment out = p.CikisZaman;
    PunchRounding::Way inWay{};
    PunchRounding::Way outWay{};
    p.GirisZaman = rounding.roundIn(p.GirisZaman, m_s.day, p.BasMesai, snapAllowed, &inWay);
    p.CikisZaman = rounding.roundOut(p.CikisZaman, m_s.day, p.BasMesai, p.BitMesai, snapAllowed, &outWay);
    if (m_s.recorder)
        m_s.recorder->pairRounded(m_s, p, in, out, inWay, outWay);
    if (p.CikisZaman < p.GirisZaman)
        p.CikisZaman = p.GirisZaman;
    p.Yemek = std::max(0, TimeSpans::timeOfDayOverlap(p.GirisZaman.minutesOfDay(), p.CikisZaman.minutesOfDay(),
                                                      minutesOf(p.BasYemek), minutesOf(p.BitYemek)));
    p.Cal = int(Moment::minutesBetween(p.GirisZaman, p.CikisZaman));
}

void WorkedTime::processPair(std::size_t index)
{
    Hareket &p = m_s.pairs[index];
    const Hareket *previous = index > 0 ? &m_s.pairs[index - 1] : nullptr;
    const Hareket *next = index + 1 < m_s.pairs.size() ? &m_s.pairs[index + 1] : nullptr;

    p.GirisZaman = p.GirisZaman.addDays(m_s.working.VarGunSec);
    p.CikisZaman = p.CikisZaman.addDays(m_s.working.VarGunSec);
    prepare(p);
    p.GunTip = 50;
    m_s.dayKind = m_days.classify();
    switch (m_s.dayKind) {
    case DayKind::WeeklyRestDay:
        weeklyRestDay(p);
        break;
    case DayKind::ContractualHoliday:
        contractualHoliday(p);
        break;
    case DayKind::PublicHoliday:
        publicHoliday(p, m_s.run.holidays.find(m_s.day).value_or(0), previous, next);
        break;
    case DayKind::Ordinary:
        ordinaryDay(p, previous, next);
        break;
    }
    if (p.GirisIzin > 0)
        p.GecKal = 0;
    if (p.CikisIzin > 0)
        p.ErGit = 0;
    balancing(p);
    premiumWindows(p);
    addToDayTotals(p);
    m_wages.pairWageMinutes(p);
    if (m_s.recorder)
        m_s.recorder->pairDone(m_s, index);
}

void WorkedTime::ordinaryDay(Hareket &p, const Hareket *previous, const Hareket *next)
{
    const int normalClass = overtimeClass(m_s.working.NormalFazla);
    const int d = std::max(0, TimeSpans::timeOfDayOverlap(p.GirisZaman.minutesOfDay(), p.CikisZaman.minutesOfDay(),
                                                          minutesOf(p.BasMesai), minutesOf(p.BitMesai)));
    p.Normal = d - p.Yemek;
    // `Cal` drops the seconds of the whole span while d drops them from each
    // time, so an unsnapped in time with seconds can make Cal one short of d.
    p.Fazla[normalClass] = std::max(0, p.Cal - d);
    p.Eksik = p.Plan - p.Normal;

    bool leaveFound = false;
    if (p.Eksik > 0)
        leaveFound = m_leave.useAtPairStart(p, previous);
    if (p.Eksik > 0)
        leaveFound = m_leave.useAtPairEnd(p, next) || leaveFound;
    if (!leaveFound && m_leave.wholeShiftLeave().minutes > 0)
        p.GUNTIP3 = 1;

    const Moment shiftStart = m_s.at(p.BasMesai);
    if (!previous && p.Eksik > 0 && p.GirisZaman > shiftStart)
        p.GecKal = int(Moment::minutesBetween(shiftStart, p.GirisZaman));
    const Moment shiftEnd = TimeSpans::at(m_s.day + (p.BitMesai < p.BasMesai ? 1 : 0), p.BitMesai);
    if (!next && p.Eksik > 0 && p.CikisZaman < shiftEnd)
        p.ErGit = int(Moment::minutesBetween(p.CikisZaman, shiftEnd));

    p.GunTip2 = 256;
    p.SSK = 1;
    p.NorGun = 1;
    mealDeduction(p, normalClass);
    m_s.week.overtimeMinutes += p.Fazla[normalClass];
    m_s.week.normalMinutes += p.Normal + p.GirisIzin + p.CikisIzin;
}

void WorkedTime::weeklyRestDay(Hareket &p)
{
    const int c = overtimeClass(m_s.working.HHT_Fazla);
    p.Fazla[c] = p.Cal;
    p.Eksik = 0;
    p.SSK = 0;
    p.HHTSaat = 0;
    p.HHTGun = 0;
    p.GunTip2 = 64;
    m_s.dayTotals.Eksik = 0;
    mealDeduction(p, c);
    m_s.week.overtimeMinutes += p.Fazla[c];
}

void WorkedTime::contractualHoliday(Hareket &p)
{
    const int c = overtimeClass(m_s.working.Tatil1Fazla);
    p.Fazla[c] = p.Cal;
    p.GunTip2 = 32;
    p.Eksik = 0;
    if (m_s.dayTotals.Tatil1Gun == 0)
        p.Tatil1Gun = 1;
    p.SSK = 1;
    m_s.dayTotals.Eksik = 0;
    mealDeduction(p, c);
    m_s.week.overtimeMinutes += p.Fazla[c];
}

void WorkedTime::publicHoliday(Hareket &p, int kind, const Hareket *previous, const Hareket *next)
{
    const Grup &w = m_s.working;
    if (kind != 1 && kind != 3) {
        p.Eksik = 0;
        m_s.dayTotals.Eksik = 0;
        p.SSK = 1;
        const int holidayClass = kind == 0 ? overtimeClass(w.HRT_Fazla) : kind == 2 ? overtimeClass(w.DB_Fazla) : -1;
        if (holidayClass >= 0)
            p.Fazla[holidayClass] = p.Cal;
        p.GunTip2 = 16;
        if (m_s.dayTotals.HRTSaat == 0) {
            p.HRTSaat = p.Plan;
            m_s.week.normalMinutes += p.Plan;
        }
        if (m_s.dayTotals.HRTGun == 0)
            p.HRTGun = 1;
        if (holidayClass >= 0) {
            mealDeduction(p, holidayClass);
            m_s.week.overtimeMinutes += p.Fazla[holidayClass];
        }
        return;
    }

    if (!(m_s.weekday == 6 && w.hasSaturdaySchedule()))
        shortenForHalfDay(p);
    ordinaryDay(p, previous, next);
    if (m_s.dayTotals.HRTSaat == 0) {
        p.HRTSaat = w.YarimTatilHak;
        m_s.week.normalMinutes += w.YarimTatilHak;
    }
    const int holidayClass = overtimeClass(kind == 1 ? w.HRT_Fazla : w.DB_Fazla);
    const int normalClass = overtimeClass(w.NormalFazla);
    if (holidayClass != normalClass) {
        p.Fazla[holidayClass] += p.Fazla[normalClass];
        p.Fazla[normalClass] = 0;
    }
    p.GunTip2 = 16;
}

void WorkedTime::shortenForHalfDay(Hareket &p)
{
    int end = minutesOf(p.BitMesai) - m_s.working.YarimTatilHak;
    if (end < 0)
        end += 1440;
    p.BitMesai = end * 60;
    const int start = minutesOf(p.BasMesai);
    p.Plan = std::max(0, end - start + (end < start ? 1440 : 0));
    p.MesaiYemek = std::max(0, TimeSpans::timeOfDayOverlap(start, end, minutesOf(p.BasYemek), minutesOf(p.BitYemek)));
    p.Plan = std::max(0, p.Plan - p.MesaiYemek);
    // The day's missing minutes restart from the shortened plan, less what
    // earlier pairs of the day already covered.
    const Hareket &t = m_s.dayTotals;
    m_s.dayTotals.Eksik = p.Plan - (t.Normal + t.GirisIzin + t.CikisIzin);
}

void WorkedTime::mealDeduction(Hareket &p, int overtimeClassNo) const
{
    const Grup &w = m_s.working;
    int x = p.Fazla[overtimeClassNo];
    int y = p.Yemek;
    const int b = p.GunTip2;
    if (x < 1)
        return;
    const bool restOrContractual = b == 64 || b == 32;
    if ((restOrContractual && !w.option(Grup::MealTiersOnRestDays))
        || (b == 16 && !w.option(Grup::MealTiersOnPublicHolidays))) {
        x = std::max(0, x - y);
    } else if (b != 256 || w.option(Grup::MealTiersOnWorkingDays) || (m_s.weekday == 6 && w.CmtsPlan > 0)) {
        if (restOrContractual || b == 16)
            y = 0;
        int k = 0;
        if (w.FMYmkSure[0] >= 1 && x >= w.FMYmkSure[0])
            k = w.FMYmkKes[0];
        if (w.FMYmkSure[1] > 0 && x >= w.FMYmkSure[1])
            k = w.FMYmkKes[1];
        if (w.FMYmkSure[2] > 0 && x >= w.FMYmkSure[2])
            k = w.FMYmkKes[2];
        if (k >= 1) {
            if (x - k < 1) {
                y += x;
                x = 0;
            } else {
                x -= k;
                y += k;
            }
        }
    } else {
        return;
    }
    const int overtimeBefore = p.Fazla[overtimeClassNo];
    const int mealBefore = p.Yemek;
    p.Yemek = y;
    p.Fazla[overtimeClassNo] = x;
    if (m_s.recorder && x != overtimeBefore)
        m_s.recorder->mealDeducted(m_s, p, overtimeClassNo, overtimeBefore, mealBefore);
}

void WorkedTime::balancing(Hareket &p) const
{
    if ((p.Onay & 4) == 0)
        return;
    const int a = p.overtimeMinutes();
    if (p.OnayDakika > 0 && p.OnayDakika < a) {
        for (int c = 1; c <= 5; ++c) {
            if (p.Fazla[c] > 0) {
                p.Denklestir = p.OnayDakika;
                p.Fazla[c] = std::max(0, p.Fazla[c] - p.OnayDakika);
                break;
            }
        }
    } else {
        p.Denklestir = a;
        p.Fazla.fill(0);
    }
}

void WorkedTime::premiumWindows(Hareket &p) const
{
    const Grup &w = m_s.working;
    premiumWindow(p, w.Prim1Bas, w.Prim1Bit, w.Prim1Yuzde, w.option(Grup::Prim1MealUnpaid),
                  w.option(Grup::Prim1NoOvertime));
    premiumWindow(p, w.Prim2Bas, w.Prim2Bit, w.PrimYuzde, w.option(Grup::Prim2MealUnpaid),
                  w.option(Grup::Prim2NoOvertime));
}

void WorkedTime::premiumWindow(Hareket &p, int start, int end, double percentage, bool mealUnpaid,
                               bool noOvertime) const
{
    if (start <= 0 && end <= 0)
        return;
    const Grup &w = m_s.working;
    Moment windowStart = m_s.at(start);
    Moment windowEnd = m_s.at(end); // an end past 86400 already lies on the next day
    if (w.BasMesai > w.BitMesai) {
        if (start < w.BasMesai)
            windowStart = windowStart.addDays(1);
        if (end < 86400 && end < w.BasMesai)
            windowEnd = windowEnd.addDays(1);
    }
    const int t = TimeSpans::clippedIntersection(p.GirisZaman, p.CikisZaman, windowStart, windowEnd);
    if (t <= 0)
        return;
    int r = 0;
    if (mealUnpaid) {
        const int mealDay = p.BasMesai > p.BasYemek ? 1 : 0;
        const Moment mealStart = TimeSpans::at(m_s.day + mealDay, p.BasYemek);
        const Moment mealEnd = TimeSpans::at(m_s.day + mealDay + (p.BasYemek > p.BitYemek ? 1 : 0), p.BitYemek);
        Moment w1 = windowStart;
        Moment w2 = windowEnd;
        r = TimeSpans::clippedIntersection(mealStart, mealEnd, w1, w2);
    }
    p.Yemek += r;
    p.Prim += int(double(t - r) * percentage / 100.0);
    if (noOvertime) {
        const int normalClass = overtimeClass(w.NormalFazla);
        p.Fazla[normalClass] = std::max(0, p.Fazla[normalClass] - t);
    }
}

void WorkedTime::addToDayTotals(const Hareket &p)
{
    Hareket &t = m_s.dayTotals;
    WorkedMinutes::add(t, p);
    t.HHTGun += p.HHTGun;
    t.HRTGun += p.HRTGun;
    t.Tatil1Gun += p.Tatil1Gun;
    t.SSK += p.SSK;
    t.NorGun += p.NorGun;
    t.Eksik -= p.Normal + p.GirisIzin + p.CikisIzin;
}

void WorkedTime::dailyCompletion()
{
    if (!m_s.settings.completion(AyarlarRecord::DailyCompletion))
        return;
    Hareket &t = m_s.dayTotals;
    const bool anyOvertime = std::any_of(t.Fazla.begin() + 1, t.Fazla.end(), [](int m) { return m > 0; });
    if (t.Eksik <= 0 || !anyOvertime)
        return;
    for (Hareket &p : m_s.pairs) {
        for (int c = 1; c <= 5; ++c) {
            if (p.Fazla[c] >= 1 && t.Eksik >= 1) {
                const int m = std::min(p.Fazla[c], t.Eksik);
                p.Fazla[c] -= m;
                p.Normal += m;
                t.Fazla[c] -= m;
                t.Normal += m;
                t.Eksik -= m;
                p.NormalUcrDk = p.Normal;
                p.FazlaUcrDk[c] = p.Fazla[c];
            }
            if (t.Eksik <= 0)
                return;
        }
    }
}
