#pragma once

#include "common/Money.h"

#include <QString>

class Database;

// The daily and hourly wage the personnel window shows beside the monthly
// wage (never stored): the monthly wage ÷ 30, and that ÷ the day's
// working hours of the person's settings record.
struct WageFigures
{
    QString daily;
    QString hourly;

    static Money dailyWage(Money monthly);
    // dayMinutes: "BirGunSaat" as hours × 60 + minutes.
    static Money hourlyWage(Money monthly, int dayMinutes);
    // settingsNo: the person's "AYAR".
    static WageFigures of(Money monthly, int settingsNo, int dayMinutes);
    // "BirGunSaat" of a settings record in minutes (0 when there is none).
    static int dayMinutesOf(Database &db, int settingsNo);
};
