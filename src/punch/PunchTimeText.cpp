#include "punch/PunchTimeText.h"

#include "common/TurkishLocale.h"

#include <cstdio>

PunchTimeText PunchTimeText::fromFields(int year, int month, int day, int hour, int minute)
{
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d %02d:%02d:00", day, month, year, hour, minute);
    PunchTimeText t;
    t.text = QString::fromLatin1(buffer, qBound(0, n, int(sizeof buffer) - 1));
    t.moment = TurkishLocale::parseDateTime(t.text);
    return t;
}

PunchTimeText PunchTimeText::fromPieces(const QString &day, const QString &month, const QString &year,
                                        const QString &time)
{
    PunchTimeText t;
    t.text = day + QLatin1Char('.') + month + QLatin1Char('.') + year + QLatin1Char(' ') + time;
    t.moment = TurkishLocale::parseDateTime(t.text);
    return t;
}
