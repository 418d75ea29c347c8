#pragma once

#include <QList>

// The terminal operations of the device windows besides the log
// operations; the numbers are the items of the operation list.
enum class DeviceOperation {
    TeachCards = 0,           // "Kart öğret"
    TeachCardsAndFingers = 1, // "Kart ve Parmakizi Öğret" / "Kart ve Yüz Bilgisi Öğret"
    TeachUsers = 3,           // "Kullanıcı Öğret"
    DeleteUsers = 4,          // "Kullanıcı Sil"
    SetClock = 10,            // "Zaman Öğret"
};

// The persons an operation applies to: all of them in "NO" order, or the
// chosen numbers in the order they were chosen.
struct PersonChoice
{
    bool all = false;
    QList<qint64> selected;
};
