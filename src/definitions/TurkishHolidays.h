#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The public holidays of Turkey in a year, with their `Tatil` kinds: the
// fixed national days, the half day before Republic Day and, for the years
// the program knows (FirstYear..LastYear), the religious holidays with their
// half-day eves.
class TurkishHolidays
{
public:
    struct Day
    {
        QDate date;
        int tip = 0; // 0 full public, 1 half public, 2 full religious, 3 half religious
        QString text;
    };

    static constexpr int FirstYear = 2020;
    static constexpr int LastYear = 2035;

    // In date order; a day holds one holiday.
    static QList<Day> ofYear(int year);
    static bool knowsReligiousHolidays(int year) { return year >= FirstYear && year <= LastYear; }
};
