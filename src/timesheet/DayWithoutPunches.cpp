/*
 * Builds and posts the single result row of a day with no punches. computeAndWrite picks the
 * shift, loads it into m_s.working, and switches it to the Saturday fields when needed. It then
 * runs the public-holiday, weekly-rest-day and contractual-holiday checks in that order, each of
 * which can overwrite the row's day type. It treats the day as absent when the type is still 4.
 * The checks share the week accumulators in m_s.week: they add carried and normal minutes, block
 * the rest day and count absent days, and weeklyRestDay reads them through RestDayRule and then
 * clears them. After the checks, wages and day totals are filled, the recorder is told, and the
 * row is posted.
 */
#include "timesheet/DayWithoutPunches.h"

#include "timesheet/DayResolution.h"
#include "timesheet/PersonRunState.h"
#include "timesheet/RestDayRule.h"
#include "timesheet/TimesheetRecorder.h"

#include <algorithm>

void DayWithoutPunches::computeAndWrite()
{
    // The day's own shift is used on a calendar day or when there is no previous shift (below 1);
    // otherwise the previous day's shift carries on. For example, a non-calendar day with
    // dayShiftNo 3 and previousDayShift 5 uses shift 5.
    const int shiftNo =
        (m_s.calendarDay || m_s.previousDayShift < 1) ? m_s.dayShiftNo : m_s.previousDayShift;
    // Everything below reads the shift through m_s.working, and the Saturday block edits it in
    // place, so later steps see the Saturday hours.
    m_days.loadWorkingCopy(shiftNo);
    Grup &w = m_s.working;
    m_s.dayShift = w.No;

    // The row starts as a zero-length absent row at the day's start (GunTip 4, GunTip2 128);
    // absentDay runs later only if no check has changed GunTip.
    Day d;
    d.row = m_s.newRow();
    d.row.Giris = m_s.dayStart();
    d.row.Cikis = m_s.dayStart();
    d.row.Grup = w.No;
    d.row.GunTip = 4;
    d.row.GunTip2 = 128;
    d.planned = w.Plan;
    // d.planned also takes the Saturday plan, so every check below measures against it.
    if (m_s.weekday == 6 && w.hasSaturdaySchedule()) {
        w.BasMesai = w.CmtsBasMes;
        w.BitMesai = w.CmtsBitMes;
        w.BasYemek = w.CmtsBasYmk;
        w.BitYemek = w.CmtsBitYmk;
        w.Plan = w.CmtsPlan;
        w.MesaiYemek = w.CmtsMesaiYemek;
        d.planned = w.CmtsPlan;
    }

    if (const auto kind = m_s.run.holidays.find(m_s.day))
        publicHoliday(d, *kind);
    // A day can match more than one check; a later check overwrites the day type and SSK set by an
    // earlier one.
    if (w.HHT != 0 && m_s.weekday == w.HHT)
        weeklyRestDay(d);
    if (w.Tatil1 != 0 && m_s.weekday == w.Tatil1)
        contractualHoliday(d);
    if (d.row.GunTip == 4)
        absentDay(d);

    // The totals copy d.wage as the checks left it, before dayWithoutPunchesWages is handed
    // d.wage.
    m_wages.dayWithoutPunchesPayments(d.row);
    takeIntoDayTotals(d);
    m_wages.dayWithoutPunchesWages(d.wage, d.row);
    // The recorder gets d.planned after any Saturday or half-holiday reduction.
    if (m_s.recorder)
        m_s.recorder->dayWithoutPunches(m_s, d.row, d.planned);
    m_s.postRow(d.row);
}

void DayWithoutPunches::publicHoliday(Day &d, int kind)
{
    const Grup &w = m_s.working;
    SonucRow &r = d.row;
    r.GunTip = 1;
    r.GunTip2 = 16;
    r.Eksik = 0;
    r.HRTSaat = d.planned;
    d.wage.normal = m_s.dayMinutes;
    r.SSK = 1;
    // Minutes of the plan beyond dayMinutes are carried to the week unless the day is also the
    // contractual holiday; with planned 540 and dayMinutes 450, 90 are carried.
    if (m_s.weekday != w.Tatil1)
        m_s.week.carriedMinutes += std::max(0, d.planned - m_s.dayMinutes);
    // For kinds 1 and 3 only YarimTatilHak is holiday-paid. With planned 540 and YarimTatilHak
    // 270, the remaining plan is 270, and the day falls back to GunTip 4 so that absentDay charges
    // 270 as Eksik. The return skips the whole-shift leave check.
    if (kind == 1 || kind == 3) {
        r.HRTSaat = w.YarimTatilHak;
        m_s.week.normalMinutes += r.HRTSaat;
        d.planned = std::max(0, d.planned - r.HRTSaat);
        d.wage.normal = m_s.dayMinutes;
        if (d.planned < 1) {
            r.HRTGun = 1;
        } else {
            r.GunTip = 4; // the rest of the day is absent
            r.GunTip2 = 128;
        }
        return;
    }
    m_s.week.normalMinutes += r.HRTSaat;
    r.HRTGun = 1;
    const LeaveRules::Found f = m_leave.wholeShiftLeave();
    // Only a leave covering the whole plan counts, and only a type without HRT cancels the holiday
    // pay and turns the day into a leave day.
    if (f.minutes > 0 && f.minutes >= d.planned) {
        r.SSK = f.type->SSK ? 1 : 0;
        if (!f.type->HHT_Hak)
            m_s.week.restDayBlocked = true;
        if (!f.type->HRT) {
            turnIntoLeaveDay(d, f);
            r.HRTSaat = 0;
            d.wage.normal = 0;
            r.HRTGun = 0;
            if (f.type->Denklestir)
                r.DenkIzinSaat = f.minutes;
        }
    }
}

void DayWithoutPunches::weeklyRestDay(Day &d)
{
    SonucRow &r = d.row;
    r.GunTip = 3;
    r.GunTip2 = 64;
    r.SSK = 0;
    // RestDayRule decides from the week accumulators before they are cleared at the end of this
    // method.
    if (RestDayRule::earned(m_s)) {
        r.HRTSaat = 0;
        r.HRTGun = 0;
        r.HHTSaat = 450;
        d.wage.normal = m_s.dayMinutes;
        r.HHTGun = 1;
        r.SSK = 1;
    }
    r.Eksik = 0;
    const LeaveRules::Found f = m_leave.wholeShiftLeave();
    if (f.minutes > 0 && f.minutes >= d.planned) {
        r.SSK = f.type->SSK ? 1 : 0;
        if (!f.type->HHT_Hak)
            m_s.week.restDayBlocked = true;
        if (!f.type->HHT_Icinde) {
            turnIntoLeaveDay(d, f);
            r.HHTSaat = 0;
            d.wage.normal = 0;
            r.HHTGun = 0;
        }
    }
    // The rest day closes the week; a contractual-holiday check on the same weekday then reads
    // carriedMinutes after this clear.
    m_s.week.clear();
}

void DayWithoutPunches::contractualHoliday(Day &d)
{
    SonucRow &r = d.row;
    r.Eksik = 0;
    r.GunTip = 2;
    r.GunTip2 = 32;
    r.Tatil1Gun = 1;
    r.SSK = 1;
    // The contractual holiday pays the minutes the week has carried so far as normal wage.
    d.wage.normal = m_s.week.carriedMinutes;
    const LeaveRules::Found f = m_leave.wholeShiftLeave();
    if (f.minutes > 0 && f.minutes >= d.planned) {
        if (!f.type->HHT_Hak)
            m_s.week.restDayBlocked = true;
        r.SSK = f.type->SSK ? 1 : 0;
        if (!f.type->Tatil1) {
            turnIntoLeaveDay(d, f);
            r.Tatil1Gun = 0;
            if (f.type->Denklestir)
                r.DenkIzinSaat = f.minutes;
        }
    }
}

void DayWithoutPunches::absentDay(Day &d)
{
    SonucRow &r = d.row;
    r.Eksik = d.planned;
    r.DevGun = 1;
    if (r.Eksik > 0) {
        const LeaveRules::Found found = m_leave.wholeShiftLeave();
        if (found.minutes > 0) {
            const Izin1 &type = *found.type;
            r.SSK = type.SSK ? 1 : 0;
            r.GunTip = 7;
            r.GunTip2 = 1024;
            if (!type.HHT_Hak)
                m_s.week.restDayBlocked = true;
            // The leave covers at most the plan. With planned 540 and a 300-minute leave, Eksik
            // becomes 240 and IzinGun 0. A 600-minute leave uses 540 minutes, leaves Eksik at 0
            // and sets IzinGun to 1. In both cases DevGun is cleared.
            const int f = std::min(found.minutes, r.Eksik);
            if (type.Ucret)
                d.wage.normal = m_s.dayMinutes;
            if (type.Tatil1)
                m_s.week.carriedMinutes += std::max(0, d.planned - m_s.dayMinutes);
            m_s.week.normalMinutes += f;
            r.Eksik = std::max(0, r.Eksik - f);
            r.GirisIzin = f;
            r.GirisIzinTip = type.No;
            r.IzinGun = r.Eksik < 1 ? 1 : 0;
            r.DevGun = 0;
            if (type.Denklestir)
                r.DenkIzinSaat = f;
            m_leave.countLeave(type, f, r.IzinGun);
        }
    }
    // On a Saturday with a Saturday schedule this replaces any Ucret pay set above with the week's
    // carried minutes.
    if (m_s.weekday == 6 && m_s.working.hasSaturdaySchedule())
        d.wage.normal = m_s.week.carriedMinutes;
    // DevGun stays 1 only when no leave was applied.
    m_s.week.absentDays += r.DevGun;
}

void DayWithoutPunches::turnIntoLeaveDay(Day &d, const LeaveRules::Found &leave)
{
    SonucRow &r = d.row;
    r.GunTip = 7;
    r.GunTip2 = 1024;
    r.GirisIzin = leave.minutes;
    r.GirisIzinTip = leave.type->No;
    r.IzinGun = 1;
    // SSK was set from the leave type just before this call, so leave wage is given only for an
    // SSK leave type.
    if (r.SSK > 0)
        d.wage.izin = leave.minutes;
    m_leave.countLeave(*leave.type, leave.minutes, 1);
}

void DayWithoutPunches::takeIntoDayTotals(const Day &d)
{
    const SonucRow &r = d.row;
    Hareket &t = m_s.dayTotals;
    t.Eksik = r.Eksik;
    t.GunTip2 = r.GunTip2;
    t.HHTSaat = r.HHTSaat;
    t.HHTGun = r.HHTGun;
    t.HRTSaat = r.HRTSaat;
    t.HRTGun = r.HRTGun;
    t.GirisIzin = r.GirisIzin;
    t.CikisIzin = r.CikisIzin;
    t.DenkIzinSaat = r.DenkIzinSaat;
    t.IzinGun = r.IzinGun;
    t.SSK = r.SSK;
    t.Tatil1Gun = r.Tatil1Gun;
    t.DevGun = r.DevGun;
    t.NormalUcrDk = d.wage.normal;
    // FazlaUcrDk is filled from index 1 to 5, while wage.fazla runs from 0 to 4.
    for (int c = 1; c <= 5; ++c)
        t.FazlaUcrDk[c] = d.wage.fazla[c - 1];
    t.PrimUcrDk = d.wage.prim;
    t.IzinUcrDk = d.wage.izin;
}
