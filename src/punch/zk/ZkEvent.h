#pragma once

#include "punch/zk/ZkAttendance.h"
#include "punch/zk/ZkPacket.h"

#include <QList>

#include <optional>

// A real-time event pushed by a terminal (command 500, event flag in the
// session slot), decoded; and the builders the simulator pushes them with.
struct ZkEvent
{
    quint32 flag = 0;

    // EF_ATTLOG: one or more punches (a terminal may batch them).
    QList<ZkAttendance> attendance;
    // EF_VERIFY: the identified user's uid, −1 when nobody was identified.
    qint32 verifiedUid = -1;
    // EF_HIDNUM: the card number just read.
    quint64 card = 0;
    // EF_FPFTR: sample quality, 100 good, 0 poor.
    quint8 quality = 0;
    // EF_ENROLLFINGER: result 0 = enrolled; then template size and whose.
    quint16 enrollResult = 0;
    quint16 templateSize = 0;
    quint16 enrollUid = 0;
    QByteArray enrollUserId;
    quint8 enrolledFinger = 0;

    // Nothing for a packet that is not an event or whose data does not fit
    // the event's layout.
    static std::optional<ZkEvent> decode(const ZkPacket &packet);

    // Device side. `form` is the EF_ATTLOG data size: 10 (uid), 12 (numeric
    // user id) or 32 (user id text).
    static ZkPacket attLog(const ZkAttendance &punch, int form);
    static ZkPacket verify(qint32 uid);
    static ZkPacket hidNum(quint32 card);
    static ZkPacket finger();
    static ZkPacket fingerQuality(quint8 quality);
    // `userId` empty gives the 7-byte uid form, otherwise the 14-byte form.
    static ZkPacket enrollFinger(quint16 result, quint16 templateSize, quint16 uid, const QByteArray &userId,
                                 quint8 finger);
};
