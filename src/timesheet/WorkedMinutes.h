#pragma once

#include "timesheet/Hareket.h"

// The minute counters a pair adds to its day and a day to its period; each
// caller adds the counters only it keeps.
namespace WorkedMinutes {
inline void add(Hareket &to, const Hareket &from)
{
    to.Cal += from.Cal;
    to.Normal += from.Normal;
    to.Yemek += from.Yemek;
    for (int c = 0; c <= 5; ++c)
        to.Fazla[c] += from.Fazla[c];
    to.Denklestir += from.Denklestir;
    to.DenkIzinSaat += from.DenkIzinSaat;
    to.GirisIzin += from.GirisIzin;
    to.CikisIzin += from.CikisIzin;
    to.HHTSaat += from.HHTSaat;
    to.HRTSaat += from.HRTSaat;
    to.Prim += from.Prim;
    to.ErGit += from.ErGit;
    to.GecKal += from.GecKal;
}
} // namespace WorkedMinutes
