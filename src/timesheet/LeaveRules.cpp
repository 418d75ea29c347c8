#include "timesheet/LeaveRules.h"

#include "timesheet/PersonRunState.h"
#include "timesheet/PunchRounding.h"
#include "timesheet/TimeSpans.h"
#include "timesheet/TimesheetRecorder.h"

#include <algorithm>

LeaveRules::LeaveRules(PersonRunState &state)
    : m_s(state), m_conversion(state.settings.ViziteRaporTumu, state.run.leaveTypes)
{
    m_leaves.reserve(m_s.input.leaves.size());
    for (const PersonInputs::LeaveRecord &r : m_s.input.leaves)
        m_leaves.push_back(Izinler{r.BAS, r.SON, r.IZIN, &m_s.run.leaveTypes.find(r.IZIN)});
}

LeaveRules::ShiftTimes LeaveRules::timesOf(const Hareket &pair)
{
    return {pair.BasMesai, pair.BitMesai, pair.BasYemek, pair.BitYemek, pair.MesaiYemek};
}

LeaveRules::Cover LeaveRules::cover(const Izinler &leave, Moment from, Moment to, const ShiftTimes &t) const
{
    // The leave's bounds are snapped like a gap's: its start as an out time,
    // its end as an in time, on every weekday.
    const PunchRounding rounding(m_s.settings, m_s.working);
    Moment w1 = rounding.roundOut(leave.BAS, m_s.day, t.basMesai, t.bitMesai, true);
    Moment w2 = rounding.roundIn(leave.SON, m_s.day, t.basMesai, true);
    Cover c;
    c.clipped = TimeSpans::clippedIntersection(from, to, w1, w2);
    c.minutes = c.clipped;
    if (c.clipped > 0 && t.mesaiYemek > 0) {
        // The meal of day D; a meal after midnight of a night shift lies on D + 1.
        const int mealDay = t.basMesai > t.basYemek ? 1 : 0;
        const Moment mealStart = TimeSpans::at(m_s.day + mealDay, t.basYemek);
        const Moment mealEnd = TimeSpans::at(m_s.day + mealDay + (t.basYemek > t.bitYemek ? 1 : 0), t.bitYemek);
        c.minutes -= TimeSpans::clippedIntersection(mealStart, mealEnd, w1, w2);
    }
    return c;
}

LeaveRules::Found LeaveRules::search(Moment from, Moment to, const ShiftTimes &times, bool consume,
                                     SickVisitConversion::Where where)
{
    for (Izinler &leave : m_leaves) {
        const Cover c = cover(leave, from, to, times);
        // Consumed as soon as it meets the gap, even when the meal eats it all.
        if (consume && c.clipped > 0)
            leave.BAS = to;
        if (c.minutes > 0) {
            const Izin1 *before = leave.type;
            m_conversion.apply(leave, m_s.day, where);
            if (m_s.recorder && leave.type != before)
                m_s.recorder->leaveConverted(m_s, leave, *before);
            return {c.minutes, leave.type};
        }
    }
    return {};
}

bool LeaveRules::useAtPairStart(Hareket &pair, const Hareket *previous)
{
    const Moment shiftStart = m_s.at(pair.BasMesai);
    if (shiftStart >= pair.GirisZaman)
        return false;
    const PunchRounding rounding(m_s.settings, m_s.working);
    const Moment g1 =
        rounding.roundOut(previous ? previous->CikisZaman : shiftStart, m_s.day, pair.BasMesai, pair.BitMesai, true);
    const Moment g2 = rounding.roundIn(pair.GirisZaman, m_s.day, pair.BasMesai, true);
    const Found f = search(g1, g2, timesOf(pair), true, SickVisitConversion::Where::BeforePairOrWholeShift);
    if (f.minutes <= 0)
        return false;
    const int m = std::min(f.minutes, pair.Eksik);
    pair.Eksik -= m;
    pair.GirisIzin = m;
    pair.GirisIzinTip = f.type->No;
    takeAtPair(pair, m, *f.type);
    return true;
}

bool LeaveRules::useAtPairEnd(Hareket &pair, const Hareket *next)
{
    const Moment shiftEnd = TimeSpans::at(m_s.day + (pair.BitMesai < pair.BasMesai ? 1 : 0), pair.BitMesai);
    if (shiftEnd <= pair.CikisZaman)
        return false;
    const PunchRounding rounding(m_s.settings, m_s.working);
    const Moment g1 = rounding.roundOut(pair.CikisZaman, m_s.day, pair.BasMesai, pair.BitMesai, true);
    // The next pair's in punch as stored: it is not moved or snapped yet.
    const Moment g2 = rounding.roundIn(next ? next->HamGiris : shiftEnd, m_s.day, pair.BasMesai, true);
    const Found f = search(g1, g2, timesOf(pair), true, SickVisitConversion::Where::AfterPair);
    if (f.minutes <= 0)
        return false;
    const int m = std::min(f.minutes, pair.Eksik);
    pair.Eksik -= m;
    pair.CikisIzin = m;
    pair.CikisIzinTip = f.type->No;
    takeAtPair(pair, m, *f.type);
    return true;
}

LeaveRules::Found LeaveRules::wholeShiftLeave()
{
    const Grup &w = m_s.working;
    const Moment shiftStart = m_s.at(w.BasMesai);
    const Moment shiftEnd = TimeSpans::at(m_s.day + (w.endsNextDay() ? 1 : 0), w.BitMesai);
    const ShiftTimes times{w.BasMesai, w.BitMesai, w.BasYemek, w.BitYemek, w.MesaiYemek};
    return search(shiftStart, shiftEnd, times, false, SickVisitConversion::Where::BeforePairOrWholeShift);
}

void LeaveRules::takeAtPair(Hareket &pair, int minutes, const Izin1 &type)
{
    // Assigned, not added: leave at the end of the pair replaces the start's.
    if (type.Denklestir)
        pair.DenkIzinSaat = minutes;
    if (!type.HHT_Hak)
        m_s.week.restDayBlocked = true;
    const bool wholeDay = m_s.dayTotals.Normal <= 0 && minutes >= pair.Plan;
    countLeave(type, minutes, wholeDay ? 1 : 0);
}

void LeaveRules::countLeave(const Izin1 &type, int minutes, int days)
{
    if (m_s.beforeRange() || type.Tip < 1 || type.Tip > 5)
        return;
    m_s.periodTotals.IzinSaatTip[type.Tip] += minutes;
    m_s.periodTotals.IzinGunTip[type.Tip] += days;
}
