#include "timesheet/WageRates.h"

namespace {
// A class paid at the normal rate (selection field 1 or more), at a
// percentage of it, or at its fixed hourly amount.
double classRate(int selection, double percentage, Money fixedAmount, double normal)
{
    if (selection >= 1)
        return normal;
    if (percentage > 0)
        return percentage * normal / 100.0;
    return fixedAmount.toDouble();
}
} // namespace

float WageRates::hoursOfDay(int birGunSaatSeconds)
{
    const int hours = birGunSaatSeconds / 3600;
    const int minutes = birGunSaatSeconds / 60 % 60;
    const int seconds = birGunSaatSeconds % 60;
    return float(hours + minutes / 60.0 + seconds / 3600.0);
}

WageRates WageRates::compute(const AyarlarRecord *settings, Money monthlyWage)
{
    WageRates r;
    if (!settings)
        return r;
    const float h = hoursOfDay(settings->BirGunSaat);
    if (h > 0) {
        const Money dailyWage = monthlyWage.dividedBy(30);
        r.normal = dailyWage.toDouble() / double(h);
    }
    for (int c = 1; c <= 5; ++c)
        r.overtime[c] = classRate(settings->FzUcrSec[c - 1], settings->FzUcrOran[c - 1], settings->FazlaUcret[c - 1],
                                  r.normal);
    r.premium = classRate(settings->PrmUcrSec, settings->PrimUcrOran, settings->PrimUcr, r.normal);
    r.leave = classRate(settings->IznUcrSec, settings->IzinUcrOran, settings->IzinUcret, r.normal);
    return r;
}
