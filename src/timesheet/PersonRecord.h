#pragma once

#include "common/Money.h"
#include "common/Moment.h"

#include <QString>

#include <array>
#include <cstdint>

// The fields of a person (`Personel` row) the computation reads.
struct PersonRecord
{
    std::int64_t KAYITNO = 0;
    double NO = 0;
    QString ISIM;
    QString SOYAD;
    QString SICILNO;
    Moment BASLANGIC; // empty when not set
    Moment BITIS;
    std::array<int, 4> MESAI{};
    int AYAR = 0;
    int CALISMA = 0;
    Money Aylik;

    QString adSoyad() const { return ISIM + QLatin1Char(' ') + SOYAD; }
};
