#pragma once

#include "punch/zk/ZkTime.h"

#include <QByteArray>
#include <QByteArrayView>

// One attendance (punch) record as stored by a ZK terminal: 40 bytes on
// colour-screen units (user id text), 16 bytes on extended black-and-white
// units (numeric user id) or 8 bytes on old units (internal uid only).
struct ZkAttendance
{
    static constexpr int OldSize = 8;
    static constexpr int ExtendedSize = 16;
    static constexpr int LongSize = 40;

    quint16 uid = 0;
    QByteArray userId; // empty for 8-byte records: only the uid is known
    quint8 verifyType = 0; // 0 password, 1 fingerprint, 2 card, 15 face
    quint8 state = 0;      // 0 check-in, 1 check-out, 2 break-out, 3 break-in, 4/5 overtime in/out
    ZkTime time;
    quint32 workCode = 0;

    QByteArray encode(int recordSize) const;
    // `recordSize` of 40 or more reads the 40-byte layout (some firmware pads
    // records to 49 bytes).
    static ZkAttendance decode(QByteArrayView record, int recordSize);
};
