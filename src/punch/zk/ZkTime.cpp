/*
 * Converts ZkTime between QDateTime, the packed 32-bit count and the six-byte event form. The
 * packers clamp or narrow fields to fit their format, while both decoders keep whatever the bytes
 * say.
 */
#include "punch/zk/ZkTime.h"

#include "punch/zk/ZkBytes.h"

#include <algorithm>

ZkTime ZkTime::fromDateTime(const QDateTime &dateTime)
{
    const QDate d = dateTime.date();
    const QTime t = dateTime.time();
    return ZkTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

QDateTime ZkTime::toDateTime() const
{
    const QDate d(year, month, day);
    const QTime t(hour, minute, second);
    // A stored date such as 31 February gives an invalid QDateTime.
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}

quint32 ZkTime::encode() const
{
    // For example, 2024-03-15 10:20:30 gives 24·372 + 2·31 + 14 = 9004 days and 9004·86400 + 37230
    // = 777982830. Because the year is clamped to 2000–2099, the largest value (37199 days) still
    // fits in 32 bits.
    const quint32 days = quint32(std::clamp(year - 2000, 0, 99)) * 12 * 31
        + quint32(std::clamp(month, 1, 12) - 1) * 31 + quint32(std::clamp(day, 1, 31) - 1);
    return days * 86400 + quint32(std::clamp(hour, 0, 23) * 3600 + std::clamp(minute, 0, 59) * 60
                                  + std::clamp(second, 0, 59));
}

ZkTime ZkTime::decode(quint32 value)
{
    ZkTime t;
    // Peels off fields from the smallest unit up, each month taken as 31 days and each year as 12
    // such months.
    t.second = int(value % 60);
    value /= 60;
    t.minute = int(value % 60);
    value /= 60;
    t.hour = int(value % 24);
    value /= 24;
    t.day = int(value % 31) + 1;
    value /= 31;
    t.month = int(value % 12) + 1;
    value /= 12;
    t.year = int(value) + 2000;
    return t;
}

QByteArray ZkTime::encodeEventTime() const
{
    QByteArray out;
    // Only the year is clamped; the other fields are cut to one byte as they are.
    ZkBytes::putU8(out, quint8(std::clamp(year - 2000, 0, 255)));
    ZkBytes::putU8(out, quint8(month));
    ZkBytes::putU8(out, quint8(day));
    ZkBytes::putU8(out, quint8(hour));
    ZkBytes::putU8(out, quint8(minute));
    ZkBytes::putU8(out, quint8(second));
    return out;
}

ZkTime ZkTime::decodeEventTime(QByteArrayView sixBytes)
{
    return ZkTime{2000 + ZkBytes::u8(sixBytes, 0), ZkBytes::u8(sixBytes, 1), ZkBytes::u8(sixBytes, 2),
                  ZkBytes::u8(sixBytes, 3),        ZkBytes::u8(sixBytes, 4), ZkBytes::u8(sixBytes, 5)};
}
