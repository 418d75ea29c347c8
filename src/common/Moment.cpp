#include "common/Moment.h"

namespace {
// A function-local static: a Moment built during another file's static
// initialisation must not see an unconstructed epoch.
const QDate &epoch()
{
    static const QDate day(1899, 12, 30);
    return day;
}
} // namespace

Moment Moment::fromDate(const QDate &date)
{
    if (!date.isValid())
        return {};
    return Moment(epoch().daysTo(date) * SecondsPerDay);
}

Moment Moment::fromDateTime(const QDate &date, const QTime &time)
{
    if (!date.isValid())
        return {};
    const std::int64_t secs = time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
    return Moment(epoch().daysTo(date) * SecondsPerDay + secs);
}

Moment Moment::fromDateTime(const QDateTime &dateTime)
{
    return fromDateTime(dateTime.date(), dateTime.time());
}

Moment Moment::fromStorageText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    const QDate date = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return {};
    QTime time(0, 0);
    if (t.size() > 10) {
        time = QTime::fromString(t.mid(11, 8), QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            time = QTime::fromString(t.mid(11, 5), QStringLiteral("HH:mm"));
        if (!time.isValid())
            return {};
    }
    return fromDateTime(date, time);
}

QDate Moment::date() const
{
    return epoch().addDays(dayNumber());
}

QTime Moment::time() const
{
    return QTime::fromMSecsSinceStartOfDay(int(secondsOfDay() * 1000));
}

QDateTime Moment::toDateTime() const
{
    return QDateTime(date(), time());
}

QString Moment::toStorageText() const
{
    if (isEmpty())
        return {};
    return date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
        + time().toString(QStringLiteral("HH:mm:ss"));
}

QString Moment::toStorageDateText() const
{
    if (isEmpty())
        return {};
    return date().toString(QStringLiteral("yyyy-MM-dd"));
}

int Moment::weekday() const
{
    if (isEmpty())
        return 0;
    return date().dayOfWeek();
}
