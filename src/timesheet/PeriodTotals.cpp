#include "timesheet/PeriodTotals.h"

#include "timesheet/PersonRunState.h"
#include "timesheet/WageRules.h"
#include "timesheet/WorkedMinutes.h"

#include <algorithm>
#include <cmath>

namespace {
// Leave `Tip` numbers: 1 paid, 2 unpaid, 3 report, 4 visit, 5 annual.
constexpr int Paid = 1;
constexpr int Unpaid = 2;
constexpr int Report = 3;
constexpr int Visit = 4;
constexpr int Annual = 5;

int countsOne(int value)
{
    return value > 0 ? 1 : 0;
}
} // namespace

void PeriodTotals::addDay()
{
    const Hareket &d = m_s.dayTotals;
    Hareket &p = m_s.periodTotals;
    WorkedMinutes::add(p, d);
    p.Eksik += d.Eksik;
    p.NormalUcrDk += d.NormalUcrDk;
    for (int c = 1; c <= 5; ++c)
        p.FazlaUcrDk[c] += d.FazlaUcrDk[c];
    p.PrimUcrDk += d.PrimUcrDk;
    p.IzinUcrDk += d.IzinUcrDk;
    p.Kazanc += d.Kazanc;
    p.Kesinti += d.Kesinti;
    p.IzinGun += countsOne(d.IzinGun);
    p.SSK += countsOne(d.SSK);
    p.HRTGun += countsOne(d.HRTGun);
    p.HHTGun += countsOne(d.HHTGun);
    p.DevGun += countsOne(d.DevGun);
    p.Tatil1Gun += countsOne(d.Tatil1Gun);
    p.NorGun += countsOne(d.NorGun) + countsOne(d.Tatil1Gun);
}

void PeriodTotals::monthlyCompletion()
{
    if (!m_s.settings.completion(AyarlarRecord::MonthlyCompletion))
        return;
    Hareket &p = m_s.periodTotals;
    const bool anyOvertime = std::any_of(p.Fazla.begin() + 1, p.Fazla.end(), [](int m) { return m > 0; });
    if (p.Eksik <= 0 || !anyOvertime)
        return;
    for (int c = 1; c <= 5; ++c) {
        if (p.Fazla[c] >= 1 && p.Eksik >= 1) {
            const int m = std::min(p.Fazla[c], p.Eksik);
            p.Fazla[c] -= m;
            p.Normal += m;
            p.Eksik -= m;
        }
    }
    p.NormalUcrDk = p.Normal + p.HHTSaat + p.HRTSaat;
    for (int c = 1; c <= 5; ++c)
        p.FazlaUcrDk[c] = p.Fazla[c];
}

void PeriodTotals::insuredDays()
{
    Hareket &p = m_s.periodTotals;
    const SettingsPacking::InsuredDays rule = m_s.settings.insuredDays();
    int a = rule.days;
    if (rule.monthDays) {
        const bool february = Moment::fromDayAndSeconds(m_s.rangeStart, 0).date().month() == 2;
        a = february ? rule.days : int(m_s.rangeEnd - m_s.rangeStart) + 1;
    }
    if (!m_s.startClipped && !m_s.endClipped) {
        p.SSK = std::max(0, a - m_s.nonInsuredRows);
        a = 30;
    }
    if (a < p.SSK)
        p.SSK = a;
}

void PeriodTotals::dayRounding()
{
    Hareket &p = m_s.periodTotals;
    const int s = p.IzinGunTip[Paid] + p.IzinGunTip[Annual] + p.IzinGunTip[Visit] + p.HHTGun + p.HRTGun + p.NorGun;
    if (s != p.SSK)
        p.NorGun = std::max(0, p.SSK + p.NorGun - s);
}

void PeriodTotals::hourRounding()
{
    Hareket &p = m_s.periodTotals;
    const int n = int(m_s.rangeEnd - m_s.rangeStart) + 1;
    const int w = m_s.dayMinutes;
    if (n < 30 && !m_s.startClipped && !m_s.endClipped)
        p.NormalUcrDk = std::trunc(std::max(0.0, double((30 - n) * w) + p.NormalUcrDk));
    if (n > 30)
        p.NormalUcrDk = std::trunc(std::max(0.0, p.NormalUcrDk - double((n - 30) * w)));
    const int s = p.IzinSaatTip[Paid] + p.IzinSaatTip[Annual] + p.IzinSaatTip[Visit] + p.HHTSaat + p.HRTSaat + p.Normal;
    if (p.SSK * 450 < s)
        p.Normal = std::max(0, p.Normal + p.SSK * 450 - s);
}

void PeriodTotals::doubleAbsence()
{
    Hareket &p = m_s.periodTotals;
    if (p.DevGun <= 0)
        return;
    p.NorGun = std::max(0, p.NorGun - p.DevGun);
    p.Normal = std::max(0, p.Normal - p.DevGun * 450);
    p.Eksik += p.DevGun * 450;
    p.SSK = std::max(0, p.SSK - p.DevGun);
    p.DevGun = 2 * p.DevGun;
}

TopSonucRow PeriodTotals::totalsRow()
{
    insuredDays();
    if (m_s.settings.option(AyarlarRecord::DayRounding))
        dayRounding();
    if (m_s.settings.option(AyarlarRecord::HourRounding))
        hourRounding();
    if (m_s.settings.option(AyarlarRecord::DoubleAbsence))
        doubleAbsence();

    const Hareket &p = m_s.periodTotals;
    TopSonucRow row;
    row.Sicil = m_s.person.NO;
    row.AdSoyad = m_s.person.adSoyad();
    row.SICILNO = m_s.person.SICILNO;
    row.Calsa = p.Cal;
    row.NorGun = p.NorGun;
    row.Ymksa = p.Yemek;
    row.Eksa = p.Eksik;
    row.ErGit = p.ErGit;
    row.GecKal = p.GecKal;
    for (int c = 1; c <= 5; ++c)
        row.Fz[c - 1] = p.Fazla[c];
    row.Denklestir = p.Denklestir;
    row.SSK = p.SSK;
    row.HHTGun = p.HHTGun;
    row.HRTGun = p.HRTGun;
    row.Tatil1Gun = p.Tatil1Gun;
    row.IzinGun = p.IzinGun;
    row.DevGun = p.DevGun;
    row.Prim = p.Prim;
    row.Norsa = p.Normal;
    row.HHTSaat = p.HHTSaat;
    row.HRTSaat = p.HRTSaat;
    row.GirisIzin = p.GirisIzin;
    row.CikisIzin = p.CikisIzin;
    row.DenkIzinSaat = p.DenkIzinSaat;
    row.IzGunUcretli = p.IzinGunTip[Paid];
    row.IzGunUcretsiz = p.IzinGunTip[Unpaid];
    row.IzGunRapor = p.IzinGunTip[Report];
    row.IzGunVizite = p.IzinGunTip[Visit];
    row.IzGunYillik = p.IzinGunTip[Annual];
    row.IzSaatUcretli = p.IzinSaatTip[Paid];
    row.IzSaatUcretsiz = p.IzinSaatTip[Unpaid];
    row.IzSaatRapor = p.IzinSaatTip[Report];
    row.IzSaatVizite = p.IzinSaatTip[Visit];
    row.IzSaatYillik = p.IzinSaatTip[Annual];
    m_wages.totalsWages(row);
    return row;
}
