#include "timesheet/DayRowWriter.h"

#include "timesheet/PersonRunState.h"
#include "timesheet/RestDayRule.h"
#include "timesheet/WageRules.h"

void DayRowWriter::settleFirstPair(bool &restDayEarned)
{
    Hareket &first = m_s.pairs.front();
    Hareket &t = m_s.dayTotals;
    t.GunTip2 = first.GunTip2;
    if (first.GunTip2 == 32) {
        first.NormalUcrDk = m_s.week.carriedMinutes;
        t.NormalUcrDk = m_s.week.carriedMinutes;
    } else if (m_s.weekday == 6 && m_s.working.hasSaturdaySchedule()) {
        first.NormalUcrDk += m_s.week.carriedMinutes;
        t.NormalUcrDk += m_s.week.carriedMinutes;
    }
    if (first.GunTip2 == 64 && !m_s.week.restDayProcessed) {
        if (RestDayRule::earned(m_s)) {
            first.HHTSaat = 450;
            restDayEarned = true;
            first.NormalUcrDk = m_s.dayMinutes;
            t.NormalUcrDk = m_s.dayMinutes;
        }
        t.HHTSaat = first.HHTSaat;
        t.HHTGun = restDayEarned ? 1 : 0;
        t.SSK = restDayEarned ? 1 : 0;
        m_s.week.restDayProcessed = true;
    }
}

void DayRowWriter::writeDay()
{
    bool restDayEarned = false;
    settleFirstPair(restDayEarned);
    for (std::size_t i = 0; i < m_s.pairs.size(); ++i) {
        const Hareket &p = m_s.pairs[i];
        SonucRow row = m_s.newRow();
        row.Giris = p.HamGiris;
        row.Cikis = p.HamCikis;
        row.Grup = m_s.dayShift;
        row.GunTip = p.CikisYok ? 5 : p.GunTip;
        row.GunTip2 = p.CikisYok ? 512 : p.GunTip2;
        row.GUNTIP3 = p.GUNTIP3;
        row.Cal = p.Cal;
        row.Bos = p.Fazla[0];
        for (int c = 1; c <= 5; ++c)
            row.Fazla[c - 1] = p.Fazla[c];
        row.Denklestir = p.Denklestir;
        row.Normal = p.Normal;
        row.Yemek = p.Yemek;
        row.GirisIzin = p.GirisIzin;
        row.GirisIzinTip = p.GirisIzinTip;
        row.CikisIzin = p.CikisIzin;
        row.CikisIzinTip = p.CikisIzinTip;
        row.IzinGun = p.IzinGun;
        row.DenkIzinSaat = p.DenkIzinSaat;
        row.HRTSaat = p.HRTSaat;
        row.HRTGun = p.HRTGun;
        row.HHTSaat = p.HHTSaat;
        row.Tatil1Gun = p.Tatil1Gun;
        row.Prim = p.Prim;
        row.SSK = (p.SSK != 0 || restDayEarned) ? 1 : 0;
        row.HHTGun = (p.HHTGun != 0 || restDayEarned) ? 1 : 0;
        m_wages.pairRowWages(p, row);
        row.GIRDUZ = p.GirDuz;
        row.CIKDUZ = p.CikDuz;
        if (i + 1 == m_s.pairs.size()) {
            row.Eksik = m_s.dayTotals.Eksik;
            row.ErGit = m_s.dayTotals.ErGit;
            row.GecKal = m_s.dayTotals.GecKal;
        }
        m_s.postRow(row);
    }
    if (m_s.week.restDayProcessed)
        m_s.week.clear();
}
