#include "definitions/MovementDuration.h"

namespace MovementDuration {

int between(Moment previous, Moment current)
{
    if (previous.isEmpty() || current.isEmpty())
        return 0;
    const std::int64_t minutes = Moment::minutesBetween(previous, current);
    const std::int64_t days = minutes / 1440;
    const std::int64_t rest = minutes % 1440;
    return int(days * 2400 + rest / 60 * 100 + rest % 60);
}

QString text(int hhmm)
{
    const int value = hhmm < 0 ? -hhmm : hhmm;
    return (hhmm < 0 ? QStringLiteral("-") : QString())
        + QStringLiteral("%1:%2").arg(value / 100, 2, 10, QLatin1Char('0')).arg(value % 100, 2, 10, QLatin1Char('0'));
}

int ofTimeOfDay(Moment m)
{
    return m.hour() * 100 + m.minute();
}

} // namespace MovementDuration
