#pragma once

#include "common/Money.h"
#include "common/Moment.h"

#include <QString>

#include <array>
#include <cstdint>

// One `Sonuc` row: a pair of punches of a day, or a day without punches.
// `KayitNo` is given by the table.
struct SonucRow
{
    double Sicil = 0;
    QString AdSoyad;
    Moment Giris;
    Moment Cikis;
    Moment BasTarih;
    int Cal = 0;
    int Normal = 0;
    int Yemek = 0;
    int Eksik = 0;
    int Gun = 0;
    int GunTip = 0;
    int Bos = 0;
    std::array<int, 5> Fazla{}; // Fazla1..Fazla5
    int Grup = 0;
    int Girdi = 0;
    int GunTip2 = 0;
    int HHTSaat = 0;
    int HHTGun = 0;
    int HRTSaat = 0;
    int HRTGun = 0;
    int Tatil1Gun = 0;
    int GirisIzin = 0;
    int GirisIzinTip = 0;
    int CikisIzin = 0;
    int CikisIzinTip = 0;
    int SSK = 0;
    int IzinGun = 0;
    int DevGun = 0;
    int Prim = 0;
    int ErGit = 0;
    int GecKal = 0;
    int Denklestir = 0;
    int DenkIzinSaat = 0;
    Money NormalUcr;
    std::array<Money, 5> FazlaUcr{}; // Fazla1Ucr..Fazla5Ucr
    Money IzinUcr;
    Money PrimUcr;
    Money Kazanc;
    int KazancNo = 0;
    std::int64_t Kesinti = 0; // whole currency units
    int KesintiNo = 0;
    QString SICILNO;
    int GIRDUZ = 0;
    int CIKDUZ = 0;
    int YARIMSSK = 0;
    int GUNTIP3 = 0;
};
