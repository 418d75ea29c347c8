#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>

// One user record of a ZK terminal, in either width: 72 bytes (colour-screen
// units: printable user id, 32-bit card) or 28 bytes (black-and-white units:
// numeric user id, 40-bit card). Texts stay bytes here; the client decides
// their encoding.
struct ZkUser
{
    static constexpr int ShortSize = 28;
    static constexpr int LongSize = 72;

    quint16 uid = 0;          // the terminal's internal index
    quint8 privilege = 0;     // bit 0 = disabled, bits 1–3 = level
    QByteArray password;
    QByteArray name;
    quint64 card = 0;
    quint8 group = 1;
    quint16 timeZoneFlag = 0; // 72: 1 = own time zones; 28: time-zone bit mask
    std::array<quint16, 3> timeZones{};
    QByteArray userId;        // the enrolment number as text

    bool enabled() const { return (privilege & 1) == 0; }
    // Level 0 user, 1 enroller, 2 administrator, 3 super administrator.
    int level() const;
    static quint8 privilegeByte(int level, bool enabled);

    QByteArray encode(int recordSize) const;
    static ZkUser decode(QByteArrayView record, int recordSize);
};
