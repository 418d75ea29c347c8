#pragma once

#include "common/Money.h"
#include "definitions/SettingsPacking.h"

#include <array>

// A timesheet settings record (`Ayarlar` row). A person without one is
// computed with the all-zero record: no rounding, no completion, rest days
// never earned, no wage rates.
struct AyarlarRecord
{
    // The bits of `Secenekler` and `Shift`, as the settings window sets them.
    using Option = SettingsPacking::Option;
    using enum SettingsPacking::Option;
    using Completion = SettingsPacking::Completion;
    using enum SettingsPacking::Completion;

    int No = 0;
    int GirCikTol = 0;
    int Shift = 0;
    int HHT = 0;
    int Giris0 = 0;
    int Giris15 = 0;
    int Giris30 = 0;
    int Giris45 = 0;
    int Cikis15 = 0;
    int Cikis30 = 0;
    int Cikis45 = 0;
    int Cikis60 = 0;
    int SSKGun = 0;
    int ViziteRaporTumu = 0;
    int Secenekler = 0;
    int BirGunSaat = 0; // seconds: the hourly divisor keeps them
    // Overtime classes 1-5, then premium and paid leave use the three arrays
    // below at indexes 0-4; premium and leave have their own fields.
    std::array<Money, 5> FazlaUcret{};
    Money PrimUcr;
    Money IzinUcret;
    std::array<int, 5> FzUcrSec{};
    int PrmUcrSec = 0;
    int IznUcrSec = 0;
    std::array<double, 5> FzUcrOran{};
    double PrimUcrOran = 0;
    double IzinUcrOran = 0;

    bool option(Option bit) const { return (Secenekler & bit) != 0; }
    bool completion(Completion bit) const { return (Shift & bit) != 0; }
    // One day's minutes (W): hours × 60 + minutes of `BirGunSaat`.
    int dayMinutes() const { return BirGunSaat / 60; }
    // The packed fields, read where their layout is known.
    int entryStep() const { return SettingsPacking::decodeLastRounding(GirCikTol).entry; }
    int exitStep() const { return SettingsPacking::decodeLastRounding(GirCikTol).exit; }
    SettingsPacking::RestDay restDay() const { return SettingsPacking::decodeRestDay(HHT); }
    SettingsPacking::InsuredDays insuredDays() const { return SettingsPacking::decodeInsuredDays(SSKGun); }
    SettingsPacking::SickVisit sickVisit() const { return SettingsPacking::decodeSickVisit(ViziteRaporTumu); }
};
