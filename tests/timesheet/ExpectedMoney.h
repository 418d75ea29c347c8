#pragma once

#include "timesheet/SonucRow.h"
#include "timesheet/TopSonucRow.h"

#include <QString>

#include <cstdint>

// The money columns of a row a hand-checked case expects, as decimal text
// ("999.9997"); a column not named is expected to be 0.
struct ExpectedMoney
{
    const char *NormalUcr = "0";
    const char *Fazla1Ucr = "0";
    const char *Fazla2Ucr = "0";
    const char *Fazla3Ucr = "0";
    const char *Fazla4Ucr = "0";
    const char *Fazla5Ucr = "0";
    const char *IzinUcr = "0";
    const char *PrimUcr = "0";
    const char *Kazanc = "0";
    const char *Kesinti = "0"; // whole units on `Sonuc` rows
    const char *OdenecekUcr = "0"; // totals row only
};

Money money(const char *text);
// Empty when the row matches; otherwise one "column: got x, want y" per difference.
QString differences(const SonucRow &row, const ExpectedMoney &want);
QString differences(const TopSonucRow &row, const ExpectedMoney &want);
