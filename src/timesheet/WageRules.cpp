#include "timesheet/WageRules.h"

#include "timesheet/PersonRunState.h"

#include <algorithm>
#include <cmath>

namespace {
// Kinds 20 and above are deductions, the others earnings.
constexpr int FirstDeductionKind = 20;

// Floating minutes at a floating hourly rate, rounded to money.
Money wage(double rate, double minutes)
{
    return Money::fromDouble(rate * minutes / 60.0);
}

// Whole minutes at an hourly rate already rounded to money, truncated.
Money wageOfWholeMinutes(double rate, int minutes)
{
    return Money::fromUnits(std::int64_t(minutes) * Money::fromDouble(rate).units() / 60);
}

// The integer deduction column keeps whole currency units.
std::int64_t wholeUnits(double amount)
{
    return std::int64_t(std::nearbyint(amount));
}

template<typename Visit>
void forEachPaymentOf(const std::vector<ExtraPayment> &payments, std::int64_t day, Visit visit)
{
    auto it = std::lower_bound(payments.begin(), payments.end(), day,
                               [](const ExtraPayment &p, std::int64_t d) { return p.day < d; });
    for (; it != payments.end() && it->day == day; ++it)
        visit(*it);
}
} // namespace

void WageRules::computeRates()
{
    m_rates = WageRates::compute(m_s.hasSettings ? &m_s.settings : nullptr, m_s.person.Aylik);
}

bool WageRules::paidLeave(int leaveTypeNo) const
{
    return m_s.run.leaveTypes.find(leaveTypeNo).Ucret;
}

void WageRules::pairWageMinutes(Hareket &pair)
{
    pair.NormalUcrDk = pair.Normal + pair.HRTSaat + pair.HHTSaat;
    for (int c = 1; c <= 5; ++c)
        pair.FazlaUcrDk[c] = pair.Fazla[c];
    pair.PrimUcrDk = pair.Prim;
    pair.IzinUcrDk = 0;
    if (paidLeave(pair.GirisIzinTip))
        pair.IzinUcrDk += pair.GirisIzin;
    if (paidLeave(pair.CikisIzinTip))
        pair.IzinUcrDk += pair.CikisIzin;

    Hareket &t = m_s.dayTotals;
    if (t.Kazanc == 0 && t.Kesinti == 0 && !m_s.input.extraPayments.empty()) {
        extraPayments(pair);
        t.Kazanc = pair.Kazanc;
        t.Kesinti = pair.Kesinti;
    }

    t.NormalUcrDk += pair.NormalUcrDk;
    for (int c = 1; c <= 5; ++c)
        t.FazlaUcrDk[c] += pair.FazlaUcrDk[c];
    t.PrimUcrDk += pair.PrimUcrDk;
    t.IzinUcrDk += pair.IzinUcrDk;

    if (m_s.dayKind == DayKind::Ordinary || m_s.dayKind == DayKind::PublicHoliday)
        oneDayLimit(pair);
    m_s.week.carriedMinutes += pair.GunFazlasi;
}

void WageRules::extraPayments(Hareket &pair) const
{
    forEachPaymentOf(m_s.input.extraPayments, m_s.day, [&pair](const ExtraPayment &p) {
        if (p.TUR >= FirstDeductionKind) {
            pair.Kesinti += p.TUTAR.toDouble();
            pair.KesintiNo = p.TUR;
        } else {
            pair.Kazanc += p.TUTAR.toDouble();
            pair.KazancNo = p.TUR;
        }
    });
}

void WageRules::oneDayLimit(Hareket &pair)
{
    Hareket &t = m_s.dayTotals;
    const double w = m_s.dayMinutes;
    const double n = t.NormalUcrDk;
    const double l = t.IzinUcrDk;
    if (n + l <= w)
        return;
    // A pair without leave of its own looks at its start leave type (0):
    // not paid, so it takes the second branch.
    const int leaveType = pair.CikisIzin > 0 ? pair.CikisIzinTip : pair.GirisIzinTip;
    if (l > 0 && paidLeave(leaveType)) {
        const double x = std::trunc(std::max(0.0, n + l - w));
        pair.GunFazlasi = int(x);
        pair.NormalUcrDk = std::trunc(std::max(0.0, pair.NormalUcrDk - x));
        t.NormalUcrDk = std::trunc(std::max(0.0, w - l));
    } else {
        const double x = std::trunc(n - w);
        pair.GunFazlasi = int(x);
        pair.NormalUcrDk = std::trunc(std::max(0.0, pair.NormalUcrDk - x));
        t.NormalUcrDk = w;
    }
}

void WageRules::pairRowWages(const Hareket &pair, SonucRow &row) const
{
    row.NormalUcr = wage(m_rates.normal, pair.NormalUcrDk);
    for (int c = 1; c <= 5; ++c)
        row.FazlaUcr[c - 1] = wage(m_rates.overtime[c], pair.FazlaUcrDk[c]);
    row.PrimUcr = wage(m_rates.premium, pair.PrimUcrDk);
    row.IzinUcr = wage(m_rates.leave, pair.IzinUcrDk);
    row.Kazanc = Money::fromDouble(pair.Kazanc);
    row.KazancNo = pair.KazancNo;
    row.Kesinti = wholeUnits(pair.Kesinti);
    row.KesintiNo = pair.KesintiNo;
}

void WageRules::dayWithoutPunchesPayments(SonucRow &row)
{
    Hareket &t = m_s.dayTotals;
    forEachPaymentOf(m_s.input.extraPayments, m_s.day, [&row](const ExtraPayment &p) {
        if (p.TUR >= FirstDeductionKind) {
            // Rounded to whole units at every addition, as the column holds them.
            row.Kesinti = wholeUnits(double(row.Kesinti) + p.TUTAR.toDouble());
            row.KesintiNo = p.TUR;
        } else {
            row.Kazanc += p.TUTAR;
            row.KazancNo = p.TUR;
        }
    });
    t.Kazanc = row.Kazanc.toDouble();
    t.Kesinti = double(row.Kesinti);
}

void WageRules::dayWithoutPunchesWages(const RowMinutes &minutes, SonucRow &row) const
{
    row.NormalUcr = wageOfWholeMinutes(m_rates.normal, minutes.normal);
    for (int c = 1; c <= 4; ++c)
        row.FazlaUcr[c - 1] = wageOfWholeMinutes(m_rates.overtime[c], minutes.fazla[c - 1]);
    row.FazlaUcr[4] = Money();
    row.PrimUcr = Money();
    row.IzinUcr = wageOfWholeMinutes(m_rates.leave, minutes.izin);
}

void WageRules::totalsWages(TopSonucRow &row) const
{
    const Hareket &p = m_s.periodTotals;
    row.NormalUcr = wage(m_rates.normal, p.NormalUcrDk);
    for (int c = 1; c <= 5; ++c)
        row.FazlaUcr[c - 1] = wage(m_rates.overtime[c], p.FazlaUcrDk[c]);
    row.PrimUcr = wage(m_rates.premium, p.PrimUcrDk);
    row.IzinUcr = wage(m_rates.leave, p.IzinUcrDk);
    row.Kesinti = Money::fromDouble(p.Kesinti);
    row.Kazanc = Money::fromDouble(p.Kazanc);
    // The class 5 wage is reported but not part of the amount payable.
    row.OdenecekUcr = row.NormalUcr + row.FazlaUcr[0] + row.FazlaUcr[1] + row.FazlaUcr[2] + row.FazlaUcr[3]
        + row.PrimUcr + row.IzinUcr + row.Kazanc - row.Kesinti;
}
