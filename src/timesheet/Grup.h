#pragma once

#include <QString>

#include <array>

// One shift as the computation holds it: a `Mesai` row with the values
// derived once per run. Times of day are seconds since midnight; durations
// (half-day holiday, meal tiers) are whole minutes. The fields keep the
// table's names; "GirTol-"/"GirTol+" become ...Eksi/...Arti and the
// "1/2Cmts..." half-day Saturday fields drop the "1/2".
struct Grup
{
    // Shift option bits (`Secenekler`).
    enum Option : int {
        Prim1MealUnpaid = 1,
        Prim2MealUnpaid = 2,
        MealTiersOnRestDays = 4,
        MealTiersOnPublicHolidays = 8,
        MealTiersOnWorkingDays = 16,
        Prim1NoOvertime = 32,
        Prim2NoOvertime = 64,
        PublicHolidayFirst = 128,
    };

    int No = 0;
    QString Ad;
    int BasMesai = 0;
    int BitMesai = 0;
    int BasYemek = 0;
    int BitYemek = 0;
    int Tatil1 = 0;
    int HHT = 0;
    int NormalFazla = 0;
    int Tatil1Fazla = 0;
    int HHT_Fazla = 0;
    int HRT_Fazla = 0;
    int DB_Fazla = 0;
    int GirTolEksi = 0;
    int GirTolArti = 0;
    int CikTolEksi = 0;
    int CikTolArti = 0;
    int VarGunSec = 0;
    int CmtsBasMes = 0;
    int CmtsBitMes = 0;
    int CmtsBasYmk = 0;
    int CmtsBitYmk = 0;
    int YarimTatilHak = 0; // minutes
    int Prim1Bas = 0;
    int Prim1Bit = 0; // past 86400 when the window ends on the next day
    double Prim1Yuzde = 0;
    int Prim2Bas = 0;
    int Prim2Bit = 0;
    double PrimYuzde = 0;
    std::array<int, 3> FMYmkSure{}; // minutes of overtime that start a tier
    std::array<int, 3> FMYmkKes{};  // minutes that tier deducts
    int Secenekler = 0;

    // Derived by derive().
    int Plan = 0;       // planned minutes of the shift, meal excluded
    int MesaiYemek = 0; // meal minutes inside the shift
    int CmtsPlan = 0;   // the same two for the half-day Saturday schedule
    int CmtsMesaiYemek = 0;

    bool option(Option bit) const { return (Secenekler & bit) != 0; }
    bool hasSaturdaySchedule() const { return CmtsBasMes != 0 || CmtsBitMes != 0; }
    bool endsNextDay() const { return BasMesai > BitMesai; }

    // Planned minutes, meal minutes inside the shift (also for the Saturday
    // schedule) and premium window ends moved past midnight.
    void derive();

    // Planned minutes of a span of times of day less its meal overlap.
    static int plannedMinutes(int start, int end, int mealStart, int mealEnd, int *mealInside);
};
