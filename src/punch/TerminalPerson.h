#pragma once

#include <QString>

#include <array>

// A person as the terminals see them ("PERSONEL"): the enrolment number,
// card, name, password, enabled flag and the ten finger templates.
struct TerminalPerson
{
    qint64 no = 0;      // "NO": the user number on every terminal
    QString isim;       // "ISIM"
    QString soyad;      // "SOYAD"
    qint64 card = 0;    // "ID"
    QString kisaad;     // "KISAAD"
    QString sifre;      // "SIFRE"
    bool aktif = false; // "AKTIF" = 1
    // Finger n (1–10) at index n − 1: "PnVAR" = 1 and the text of "PARMAKIDn".
    std::array<bool, 10> hasFinger{};
    std::array<QString, 10> finger;

    QString fullName() const { return isim + QLatin1Char(' ') + soyad; }
};

// A leave type that owns a leave card ("Izin", "IDD" > 0).
struct LeaveCard
{
    int no = 0;            // "No"
    QString ad;            // "Ad"
    qint64 idd = 0;        // "IDD": the card number
    qint64 cihazKartNo = 0; // "CihazKartNo": the user number on the terminals
    QString kisaad;        // "KISAAD"
};
