#include "punch/PunchTimeText.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <cstdio>

namespace {
// A whole number made of digits only, with blanks around it allowed.
bool number(const QString &text, int &value)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    value = t.toInt();
    return true;
}

// "dd.mm.yyyy hh:nn[:ss]" as the table engine reads a date-time.
Moment readDateTime(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return {};
    const QStringList date = parts[0].split(QLatin1Char('.'));
    const QStringList time = parts[1].split(QLatin1Char(':'));
    if (date.size() != 3 || (time.size() != 2 && time.size() != 3))
        return {};
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!number(date[0], day) || !number(date[1], month) || !number(date[2], year) || !number(time[0], hour)
        || !number(time[1], minute) || (time.size() == 3 && !number(time[2], second)))
        return {};
    const QDate d(year, month, day);
    const QTime t(hour, minute, second);
    if (!d.isValid() || !t.isValid() || year < 1900)
        return {};
    return Moment::fromDateTime(d, t);
}
} // namespace

PunchTimeText PunchTimeText::fromFields(int year, int month, int day, int hour, int minute)
{
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d %02d:%02d:00", day, month, year, hour, minute);
    PunchTimeText t;
    t.text = QString::fromLatin1(buffer, qBound(0, n, int(sizeof buffer) - 1));
    // What reading the text back gives, without parsing it: a download
    // builds one per record.
    const QDate date(year, month, day);
    const QTime time(hour, minute, 0);
    if (year >= 1900 && date.isValid() && time.isValid())
        t.moment = Moment::fromDateTime(date, time);
    return t;
}

PunchTimeText PunchTimeText::fromPieces(const QString &day, const QString &month, const QString &year,
                                        const QString &time)
{
    PunchTimeText t;
    t.text = day + QLatin1Char('.') + month + QLatin1Char('.') + year + QLatin1Char(' ') + time;
    t.moment = readDateTime(t.text);
    return t;
}
