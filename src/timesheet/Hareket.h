#pragma once

#include "common/Moment.h"

#include <array>

// One pair of punches and its time values; the same layout holds the day
// totals and the period totals. Durations are whole minutes; shift times are
// seconds since midnight; the wage minutes are floating.
struct Hareket
{
    Moment GirisZaman; // working in time: moved by the shift's day offset, snapped, rounded
    Moment CikisZaman;
    Moment HamGiris; // punches as stored (out = empty when missing)
    Moment HamCikis;
    int BasMesai = 0;
    int BitMesai = 0;
    int BasYemek = 0;
    int BitYemek = 0;
    bool CikisYok = false;
    int Plan = 0;
    int Cal = 0;
    int Yemek = 0;
    int MesaiYemek = 0;
    // Minutes outside the shift by overtime class: [0] is `Bos`, [1]..[5]
    // are `Fazla1`..`Fazla5`.
    std::array<int, 6> Fazla{};
    int Denklestir = 0;
    int Normal = 0;
    int Eksik = 0;
    int GunTip = 0;
    int GunTip2 = 0;
    int NorGun = 0;
    int HHTGun = 0;
    int HRTGun = 0;
    int DevGun = 0;
    int Tatil1Gun = 0;
    int SSK = 0;
    int HHTSaat = 0;
    int HRTSaat = 0;
    int Prim = 0;
    int ErGit = 0;
    int GecKal = 0;
    int GirisIzin = 0;
    int CikisIzin = 0;
    int GirisIzinTip = 0;
    int CikisIzinTip = 0;
    int IzinGun = 0;
    int DenkIzinSaat = 0;
    int GUNTIP3 = 0;
    int YARIMSSK = 0;
    std::array<int, 6> IzinSaatTip{}; // by leave `Tip` 1-5; [0] stays 0
    std::array<int, 6> IzinGunTip{};
    int Onay = 0;
    int OnayDakika = 0;
    int GirDuz = 0;
    int CikDuz = 0;
    double NormalUcrDk = 0;
    std::array<double, 6> FazlaUcrDk{}; // classes 1-5; [0] unused
    double PrimUcrDk = 0;
    double IzinUcrDk = 0;
    double Kazanc = 0;
    double Kesinti = 0;
    int KazancNo = 0;
    int KesintiNo = 0;
    int GunFazlasi = 0;

    int overtimeMinutes() const { return Fazla[1] + Fazla[2] + Fazla[3] + Fazla[4] + Fazla[5]; }
};
