#include "store/SqlValue.h"

#include <cmath>

#include <QTime>

namespace SqlValue {

QVariant dateTime(Moment m)
{
    return m.isEmpty() ? QVariant() : QVariant(m.toStorageText());
}

QVariant date(Moment m)
{
    return m.isEmpty() ? QVariant() : QVariant(m.toStorageDateText());
}

QVariant date(const QDate &d)
{
    return d.isValid() ? QVariant(d.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
}

QVariant time(int secondsOfDay)
{
    const int s = ((secondsOfDay % 86400) + 86400) % 86400;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QVariant timeInDateTime(int secondsOfDay)
{
    return QString(QStringLiteral("1899-12-30 ") + time(secondsOfDay).toString());
}

QVariant money(Money m)
{
    return QVariant(qlonglong(m.units()));
}

QVariant text(const QString &s, int maxLength)
{
    return maxLength > 0 && s.size() > maxLength ? s.left(maxLength) : s;
}

Moment toMoment(const QVariant &v)
{
    if (v.isNull())
        return {};
    return Moment::fromStorageText(v.toString());
}

QDate toDate(const QVariant &v)
{
    const Moment m = toMoment(v);
    return m.isEmpty() ? QDate() : m.date();
}

int toSecondsOfDay(const QVariant &v)
{
    if (v.isNull())
        return 0;
    const QString t = v.toString().trimmed();
    // A bare time, or a date-time whose time part is wanted.
    const QString timePart = t.size() > 10 && t.at(4) == QLatin1Char('-') ? t.mid(11) : t;
    QTime time = QTime::fromString(timePart, QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(timePart, QStringLiteral("HH:mm"));
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
}

int toMinutes(const QVariant &v)
{
    return toSecondsOfDay(v) / 60;
}

Money toMoney(const QVariant &v)
{
    return v.isNull() ? Money() : Money::fromUnits(v.toLongLong());
}

int toInt(const QVariant &v)
{
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return int(v.toDouble());
    return v.toInt();
}

double toDouble(const QVariant &v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

qint64 toWholeNumber(const QVariant &v)
{
    return v.isNull() ? 0 : std::llround(v.toDouble());
}

QString toText(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace SqlValue
