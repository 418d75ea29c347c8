#pragma once

#include "timesheet/SonucRow.h"

#include <QString>

// The time columns of a `Sonuc` row a hand-checked case expects; every
// column not named in a case is expected to be 0 (Grup: the day shift 1).
struct ExpectedRow
{
    int Cal = 0;
    int Normal = 0;
    int Yemek = 0;
    int Eksik = 0;
    int Bos = 0;
    int Fazla1 = 0;
    int Fazla2 = 0;
    int Fazla3 = 0;
    int Fazla4 = 0;
    int Fazla5 = 0;
    int ErGit = 0;
    int GecKal = 0;
    int Prim = 0;
    int Denklestir = 0;
    int HHTSaat = 0;
    int HHTGun = 0;
    int HRTSaat = 0;
    int HRTGun = 0;
    int Tatil1Gun = 0;
    int SSK = 0;
    int DevGun = 0;
    int GirisIzin = 0;
    int GirisIzinTip = 0;
    int CikisIzin = 0;
    int CikisIzinTip = 0;
    int IzinGun = 0;
    int DenkIzinSaat = 0;
    int GUNTIP3 = 0;
    int GunTip = 0;
    int GunTip2 = 0;
    int Grup = 1;
};

// Empty when the row matches; otherwise one "column: got x, want y" per
// difference.
QString differences(const SonucRow &row, const ExpectedRow &want);
