#pragma once

#include <QString>

#include <array>

// One person's line of the payroll transfer file: the registry number, ten
// day counts and fourteen durations in minutes, in the file's column order.
struct PayrollRecord
{
    QString sicilNo;  // SICILNO
    QString name;     // for messages
    qint64 personNo = 0; // NO
    // NorGun, HHTGun, HRTGun, DevGun, IzGunUcretli, IzGunUcretsiz,
    // IzGunYillik, IzGunVizite, IzGunRapor, SSK
    std::array<qint64, 10> days{};
    // Norsa, HHTSaat, HRTSaat, Eksa, IzSaatUcretli, IzSaatUcretsiz,
    // IzSaatYillik, IzSaatVizite, IzSaatRapor, Fz1, Fz2, Fz3, Fz4, Prim
    std::array<qint64, 14> minutes{};
};
