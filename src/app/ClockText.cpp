#include "app/ClockText.h"

#include "common/TurkishLocale.h"

QString clockText(Moment now)
{
    const QDate d = now.date();
    return QStringLiteral("%1.%2.%3 %4 %5")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(TurkishLocale::monthName(d.month()))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(TurkishLocale::formatLongTime(now), TurkishLocale::dayName(now.weekday()));
}
