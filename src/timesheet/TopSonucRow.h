#pragma once

#include "common/Money.h"

#include <QString>

#include <array>

// The `TopSonuc` row of a person: the totals of one run.
struct TopSonucRow
{
    double Sicil = 0;
    QString AdSoyad;
    int Norsa = 0;
    int Bos = 0;
    std::array<int, 5> Fz{}; // Fz1..Fz5
    int Eksa = 0;
    int Calsa = 0;
    int Ymksa = 0;
    int NorGun = 0;
    int HHTGun = 0;
    int HHTSaat = 0;
    int HRTGun = 0;
    int HRTSaat = 0;
    int DevGun = 0;
    int Tatil1Gun = 0;
    int SSK = 0;
    int IzGunUcretli = 0;
    int IzGunUcretsiz = 0;
    int IzGunYillik = 0;
    int IzGunVizite = 0;
    int IzGunRapor = 0;
    int IzSaatUcretli = 0;
    int IzSaatUcretsiz = 0;
    int IzSaatYillik = 0;
    int IzSaatVizite = 0;
    int IzSaatRapor = 0;
    int GirisIzin = 0;
    int CikisIzin = 0;
    int IzinGun = 0;
    int Prim = 0;
    int ErGit = 0;
    int GecKal = 0;
    int Denklestir = 0;
    int DenkIzinSaat = 0;
    Money NormalUcr;
    std::array<Money, 5> FazlaUcr{}; // Fazla1Ucr..Fazla5Ucr
    Money PrimUcr;
    Money IzinUcr;
    Money OdenecekUcr;
    Money Kazanc;
    Money Kesinti;
    QString SICILNO;
    int YARIMSSK = 0;
};
