#pragma once

#include "common/Money.h"
#include "timesheet/AyarlarRecord.h"

#include <array>

// The hourly rates of a person: the normal rate from the monthly wage and
// the accepted day length, and the rates of the overtime classes, premium
// time and paid leave, each the normal rate, a percentage of it or a fixed
// amount.
struct WageRates
{
    double normal = 0;                 // r0
    std::array<double, 6> overtime{};  // r1..r5 at [1]..[5]; [0] unused
    double premium = 0;                // rP
    double leave = 0;                  // rI

    // All zero without a settings record. The hour divisor keeps the
    // seconds of `BirGunSaat` and is held in single precision.
    static WageRates compute(const AyarlarRecord *settings, Money monthlyWage);

    // Hours of one day as the rate formula holds them.
    static float hoursOfDay(int birGunSaatSeconds);
};
