#include "timesheet/DayResolution.h"

#include "timesheet/PersonRunState.h"
#include "timesheet/TimesheetRecorder.h"
#include "timesheet/TimeSpans.h"

#include <algorithm>

void DayResolution::fillSlotsFromPerson()
{
    m_s.shiftSlots = m_s.person.MESAI;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (m_s.shiftSlots[j] == m_s.shiftSlots[i])
                m_s.shiftSlots[j] = 0;
    m_s.dayShiftNo = 0;
    for (int no : m_s.shiftSlots) {
        if (no != 0) {
            m_s.dayShiftNo = no;
            break;
        }
    }
}

void DayResolution::setUpPerson()
{
    fillSlotsFromPerson();
    m_s.earliestStart = 0;
    m_s.latestEnd = 0;
    for (int i = 0; i < 4; ++i) {
        if (m_s.shiftSlots[i] <= 0)
            continue;
        const Grup g = loadShift(m_s.shiftSlots[i]);
        const int end = g.BitMesai + (g.endsNextDay() ? 86400 : 0);
        if (i == 0) {
            m_s.earliestStart = g.BasMesai;
            m_s.latestEnd = end;
        } else {
            m_s.earliestStart = std::min(m_s.earliestStart, g.BasMesai);
            m_s.latestEnd = std::max(m_s.latestEnd, end);
        }
    }
    m_s.previousDayShift = m_s.dayShiftNo;
    m_s.nonInsuredRows = 0;
}

void DayResolution::lookUpCalendarDay()
{
    m_s.calendarDay = false;
    m_s.calendarKind = CalendarKind::None;
    const CalendarPlan *plan = m_s.input.calendar.get();
    if (m_s.person.CALISMA < 1 || !plan || plan->isEmpty())
        return;
    const CalendarPlan::Day *entry = plan->find(m_s.day);
    if (!entry) {
        fillSlotsFromPerson();
        return;
    }
    m_s.shiftSlots = {entry->Grup, 0, 0, 0};
    m_s.dayShiftNo = entry->Grup;
    m_s.calendarDay = true;
    if (entry->Tip == 2)
        m_s.calendarKind = CalendarKind::ContractualHoliday;
    else if (entry->Tip == 3)
        m_s.calendarKind = CalendarKind::WeeklyRestDay;
}

Grup DayResolution::loadShift(int no) const
{
    const Grup *found = m_s.run.shifts.find(no);
    Grup g = found ? *found : Grup();
    if (m_s.calendarDay && m_s.calendarKind == CalendarKind::ContractualHoliday)
        g.Tatil1 = m_s.weekday;
    if (m_s.calendarDay && m_s.calendarKind == CalendarKind::WeeklyRestDay)
        g.HHT = m_s.weekday;
    if (!m_s.pairs.empty() && (m_s.pairs.back().Onay & 2) != 0) {
        g.NormalFazla = 0;
        g.Tatil1Fazla = 0;
        g.HHT_Fazla = 0;
        g.HRT_Fazla = 0;
        g.DB_Fazla = 0;
    }
    return g;
}

void DayResolution::loadWorkingCopy(int no)
{
    m_s.working = loadShift(no);
}

int DayResolution::measure(const Hareket &pair, int shiftNo, std::int64_t day) const
{
    if (shiftNo == 0)
        return 0;
    const Grup g = loadShift(shiftNo);
    const Moment windowStart = TimeSpans::at(day, g.BasMesai);
    const Moment windowEnd = TimeSpans::at(day + (g.endsNextDay() ? 1 : 0), g.BitMesai);
    const Moment in = pair.GirisZaman.addDays(g.VarGunSec);
    const Moment out = pair.CikisZaman.addDays(g.VarGunSec);
    if (in >= windowEnd)
        return -int(Moment::minutesBetween(windowStart, in));
    if (out > windowStart)
        return int(Moment::minutesBetween(std::max(in, windowStart), std::min(out, windowEnd)));
    return -int(Moment::minutesBetween(in, windowStart));
}

void DayResolution::chooseDayShift()
{
    std::array<int, 4> positive{};
    std::array<int, 4> nonPositive{};
    for (const Hareket &pair : m_s.pairs) {
        for (int j = 0; j < 4; ++j) {
            const int m = measure(pair, m_s.shiftSlots[j], m_s.day);
            if (m > 0)
                positive[j] += m;
            else
                nonPositive[j] += m;
        }
    }
    int bestPositive = -1;
    int bestPositiveSum = 0;
    for (int j = 0; j < 4; ++j) {
        if (positive[j] > bestPositiveSum) {
            bestPositiveSum = positive[j];
            bestPositive = j;
        }
    }
    // The closest non-positive sum, where a kept 0 always gives way to the
    // next slot (empty shiftSlots measure 0).
    int kept = 0;
    int keptSlot = -1;
    for (int j = 0; j < 4; ++j) {
        if (kept == 0 || kept < nonPositive[j]) {
            kept = nonPositive[j];
            keptSlot = j;
        }
    }
    int chosen;
    if (bestPositiveSum > 0)
        chosen = m_s.shiftSlots[bestPositive];
    else if (kept == 0)
        chosen = m_s.previousDayShift;
    else
        chosen = m_s.shiftSlots[keptSlot];
    loadWorkingCopy(chosen);
    m_s.dayShift = m_s.working.No;
    if (m_s.recorder) {
        using Choice = TimesheetRecorder::ShiftChoice;
        if (bestPositiveSum > 0)
            m_s.recorder->shiftChosen(m_s, Choice::Overlap, bestPositive, bestPositiveSum);
        else if (kept == 0)
            m_s.recorder->shiftChosen(m_s, Choice::PreviousDay, -1, 0);
        else
            m_s.recorder->shiftChosen(m_s, Choice::Nearest, keptSlot, -kept);
    }
}

DayKind DayResolution::classify() const
{
    const bool rest = m_s.working.HHT != 0 && m_s.weekday == m_s.working.HHT;
    const bool contractual = m_s.working.Tatil1 != 0 && m_s.weekday == m_s.working.Tatil1;
    const bool holiday = m_s.run.holidays.find(m_s.day).has_value();
    if (m_s.working.option(Grup::PublicHolidayFirst) && holiday)
        return DayKind::PublicHoliday;
    if (rest)
        return DayKind::WeeklyRestDay;
    if (contractual)
        return DayKind::ContractualHoliday;
    if (holiday)
        return DayKind::PublicHoliday;
    return DayKind::Ordinary;
}
