#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The public holidays of Turkey in a year, with their `Tatil` kinds: the
// fixed national days, the half day before Republic Day and, for the years
// listed in the source, the religious holidays with their half-day eves.
class TurkishHolidays
{
public:
    struct Day
    {
        QDate date;
        int tip = 0; // 0 full public, 1 half public, 2 full religious, 3 half religious
        QString text;
    };

    static QList<Day> ofYear(int year);
};
