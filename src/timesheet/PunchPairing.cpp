#include "timesheet/PunchPairing.h"

#include "timesheet/DayResolution.h"
#include "timesheet/PersonRunState.h"
#include "timesheet/TimeSpans.h"

void PunchPairing::position()
{
    const auto &punches = m_s.input.punches;
    m_cursor = 0;
    // An index is even exactly when the position counted from 1 is odd.
    while (m_cursor < punches.size()
           && (punches[m_cursor].GIRIS.dayNumber() < m_s.day - 2 || m_cursor % 2 != 0))
        ++m_cursor;
}

void PunchPairing::buildDayList()
{
    const auto &punches = m_s.input.punches;
    m_s.pairs.clear();
    while (m_cursor < punches.size()) {
        const std::size_t first = m_cursor;
        Hareket pair;
        pair.GirisZaman = punches[first].GIRIS;
        pair.GirDuz = punches[first].DUZ;
        ++m_cursor;
        if (m_cursor >= punches.size()) {
            pair.CikisZaman = pair.GirisZaman.addMinutes(480);
            pair.CikisYok = true;
        } else {
            const PunchRecord &out = punches[m_cursor];
            pair.CikisZaman = out.GIRIS;
            pair.CikDuz = out.DUZ;
            pair.Onay = out.ONAY;
            pair.OnayDakika = (out.MESAI / 100) * 60 + out.MESAI % 100;
        }
        if (belongsToDay(pair)) {
            if (pair.CikisYok)
                pair.CikisZaman = Moment();
            pair.HamGiris = pair.GirisZaman;
            pair.HamCikis = pair.CikisZaman;
            m_s.pairs.push_back(pair);
        } else if (!m_s.firstDay || pair.GirisZaman.dayNumber() >= m_s.day) {
            // Leave it for the day it belongs to.
            m_cursor = first;
            return;
        }
        // On the first day, older pairs that fit no day are dropped.
        if (m_cursor < punches.size())
            ++m_cursor;
    }
}

int PunchPairing::bestMeasure(const Hareket &pair, std::int64_t day, int *slot) const
{
    int best = 0;
    for (int j = 0; j < 4; ++j) {
        if (m_s.shiftSlots[j] == 0)
            continue;
        const int m = m_days.measure(pair, m_s.shiftSlots[j], day);
        if (m > best) {
            best = m;
            if (slot)
                *slot = j;
        }
    }
    return best;
}

bool PunchPairing::belongsToDay(const Hareket &candidate) const
{
    int slot = -1;
    const int today = bestMeasure(candidate, m_s.day, &slot);
    const int tomorrow = bestMeasure(candidate, m_s.day + 1, nullptr);
    if (today < tomorrow)
        return false;
    if (today == 0 && tomorrow == 0 && m_s.firstDay)
        return false;
    if (today > 0) {
        const Grup g = m_days.loadShift(m_s.shiftSlots[slot]);
        const Moment shiftStart = m_s.at(g.BasMesai);
        const Moment shiftEnd = TimeSpans::at(m_s.day + (g.BitMesai < g.BasMesai ? 1 : 0), g.BitMesai);
        return candidate.GirisZaman.addDays(g.VarGunSec) <= shiftEnd
            && candidate.CikisZaman.addDays(g.VarGunSec) >= shiftStart;
    }
    // Overlaps no shift today or tomorrow: attach it to the nearer day.
    const Moment in = candidate.GirisZaman;
    const Moment out = candidate.CikisZaman;
    if (in < m_s.at(m_s.earliestStart))
        return true;
    Moment reach = m_s.at(m_s.latestEnd);
    const Moment nextStart = m_s.at(m_s.earliestStart).addDays(1);
    if (reach >= nextStart || out > nextStart)
        return false;
    if (!m_s.pairs.empty())
        reach = m_s.pairs.back().CikisZaman;
    if (in.dayNumber() == m_s.day && out.dayNumber() == m_s.day)
        return true;
    return Moment::minutesBetween(reach, in) < Moment::minutesBetween(in, nextStart);
}
