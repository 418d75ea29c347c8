#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

// A terminal's date and time as the ZK formats carry it. The fields are kept
// as read: a terminal may report a date that does not exist (31 February),
// and the download must still see and count that record.
struct ZkTime
{
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static ZkTime fromDateTime(const QDateTime &dateTime);
    // Invalid when the fields do not name a real moment.
    QDateTime toDateTime() const;

    // The 32-bit count used by GET_TIME/SET_TIME and stored records: every
    // month has 31 days and every year 372, counted from 2000.
    quint32 encode() const;
    static ZkTime decode(quint32 value);

    // The six bytes of real-time events: year − 2000, month, day, hour,
    // minute, second.
    QByteArray encodeEventTime() const;
    static ZkTime decodeEventTime(QByteArrayView sixBytes);

    bool operator==(const ZkTime &) const = default;
};
