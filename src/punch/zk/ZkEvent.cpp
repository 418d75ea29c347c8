/*
 * Decodes real-time event packets (command 500, event flag in the session slot) into ZkEvent
 * fields, and builds such packets for the device side. decode switches on the flag. For attendance
 * it walks the data in a loop: punchSize picks the width of the next punch and decodePunch reads
 * the layout of that width, so a batched event splits into punches in order. Every builder goes
 * through eventPacket, which puts the flag in sessionId and zeroes replyId, matching what decode
 * reads back.
 */
#include "punch/zk/ZkEvent.h"

#include "punch/zk/ZkBytes.h"
#include "punch/zk/ZkProtocol.h"

namespace {

using namespace ZkProtocol;

// The EF_ATTLOG layout for one punch of `size` bytes.
ZkAttendance decodePunch(QByteArrayView d, int size)
{
    ZkAttendance a;
    // The six time bytes sit at offset 4 in the 10- and 14-byte uid forms; the other branches move
    // the offset.
    int timeAt = 4;
    if (size == 10 || size == 14) {
        a.uid = ZkBytes::u16(d, 0);
        a.verifyType = ZkBytes::u8(d, 2);
        a.state = ZkBytes::u8(d, 3);
        if (size == 14)
            a.workCode = ZkBytes::u32(d, 10);
    } else if (size == 12) {
        a.userId = QByteArray::number(ZkBytes::u32(d, 0));
        a.verifyType = ZkBytes::u8(d, 4);
        a.state = ZkBytes::u8(d, 5);
        timeAt = 6;
    } else {
        // Any other size punchSize can give (32, 36, 37, 52) is read as the text form: a 24-byte
        // user id, verify and state at 24 and 25, and time at 26.
        a.userId = ZkBytes::fixedString(d, 0, 24);
        a.verifyType = ZkBytes::u8(d, 24);
        a.state = ZkBytes::u8(d, 25);
        timeAt = 26;
        // Only the 36-byte and longer forms carry a work code, at offset 32.
        if (size >= 36)
            a.workCode = ZkBytes::u32(d, 32);
    }
    a.time = ZkTime::decodeEventTime(d.sliced(timeAt, 6));
    return a;
}

// Picks the punch size for the remaining bytes: an exact known size first,
// then a size that divides the rest evenly.
int punchSize(qsizetype remaining)
{
    // Larger sizes come first, so the divisibility pass prefers them. For example, 60 bytes is no
    // exact size and is not divisible by 52, 37, 36, 32 or 14, but 60 % 12 == 0, so it is read as
    // five 12-byte punches rather than six 10-byte ones.
    static constexpr int sizes[] = {52, 37, 36, 32, 14, 12, 10};
    for (int s : sizes) {
        if (remaining == s)
            return s;
    }
    for (int s : sizes) {
        if (remaining % s == 0)
            return s;
    }
    // 0 means no size fits, and decode stops reading punches there.
    return 0;
}

ZkPacket eventPacket(quint32 flag, QByteArray data)
{
    ZkPacket p;
    p.command = CmdRegEvent;
    // Every EventFlag value fits in 16 bits, so narrowing keeps the flag whole.
    p.sessionId = quint16(flag);
    p.replyId = 0;
    p.data = std::move(data);
    return p;
}

} // namespace

std::optional<ZkEvent> ZkEvent::decode(const ZkPacket &packet)
{
    if (packet.command != CmdRegEvent)
        return std::nullopt;
    ZkEvent e;
    e.flag = packet.sessionId;
    const QByteArrayView d(packet.data);
    switch (e.flag) {
    case EfAttLog: {
        qsizetype at = 0;
        // A tail shorter than the smallest punch (10 bytes) is dropped.
        while (d.size() - at >= 10) {
            // Chosen again for each punch from what is left, so the size can change within one
            // batch.
            const int size = punchSize(d.size() - at);
            if (size == 0)
                break;
            e.attendance.append(decodePunch(d.sliced(at, size), size));
            at += size;
        }
        // An attendance event with no readable punch counts as data that does not fit the layout.
        if (e.attendance.isEmpty())
            return std::nullopt;
        break;
    }
    case EfVerify:
        if (d.size() < 4)
            return std::nullopt;
        e.verifiedUid = qint32(ZkBytes::u32(d, 0));
        break;
    case EfHidNum:
        if (d.size() < 4)
            return std::nullopt;
        // The first four bytes are the low 32 bits of the card number; a fifth byte, when present,
        // becomes bits 32–39.
        e.card = ZkBytes::u32(d, 0) | (d.size() >= 5 ? quint64(ZkBytes::u8(d, 4)) << 32 : 0);
        break;
    case EfFpFtr:
        if (d.size() < 1)
            return std::nullopt;
        e.quality = ZkBytes::u8(d, 0);
        break;
    case EfEnrollFinger:
        if (d.size() < 2)
            return std::nullopt;
        e.enrollResult = ZkBytes::u16(d, 0);
        // Only a successful enrolment carries a template size and owner. Data of 14 bytes or more
        // holds a 9-byte user id text; shorter data holds a u16 uid.
        if (e.enrollResult == EnrollOk) {
            e.templateSize = ZkBytes::u16(d, 2);
            if (d.size() >= 14) {
                e.enrollUserId = ZkBytes::fixedString(d, 4, 9);
                e.enrolledFinger = ZkBytes::u8(d, 13);
            } else {
                e.enrollUid = ZkBytes::u16(d, 4);
                e.enrolledFinger = ZkBytes::u8(d, 6);
            }
        }
        break;
    // Other flags (finger, button, alarm and so on) carry nothing beyond the flag itself.
    default:
        break;
    }
    return e;
}

ZkPacket ZkEvent::attLog(const ZkAttendance &punch, int form)
{
    QByteArray d;
    // Form 10 gives 2 + 2 + 6 = 10 bytes and form 12 gives 4 + 2 + 6 = 12. Any other form writes
    // the 24-byte text, giving 32 bytes, which decodePunch reads with the text layout.
    if (form == 10) {
        ZkBytes::putU16(d, punch.uid);
    } else if (form == 12) {
        // A user id that is not a number is sent as 0.
        ZkBytes::putU32(d, punch.userId.toUInt());
    } else {
        ZkBytes::putFixedString(d, punch.userId, 24);
    }
    ZkBytes::putU8(d, punch.verifyType);
    ZkBytes::putU8(d, punch.state);
    d.append(punch.time.encodeEventTime());
    return eventPacket(EfAttLog, d);
}

ZkPacket ZkEvent::verify(qint32 uid)
{
    QByteArray d;
    ZkBytes::putU32(d, quint32(uid));
    // decode reads only the four uid bytes; this trailing byte is extra.
    ZkBytes::putU8(d, 1);
    return eventPacket(EfVerify, d);
}

ZkPacket ZkEvent::hidNum(quint32 card)
{
    QByteArray d;
    ZkBytes::putU32(d, card);
    return eventPacket(EfHidNum, d);
}

ZkPacket ZkEvent::finger()
{
    return eventPacket(EfFinger, {});
}

ZkPacket ZkEvent::fingerQuality(quint8 quality)
{
    QByteArray d;
    ZkBytes::putU8(d, quality);
    return eventPacket(EfFpFtr, d);
}

ZkPacket ZkEvent::enrollFinger(quint16 result, quint16 templateSize, quint16 uid, const QByteArray &userId,
                               quint8 finger)
{
    // EnrollOk builds 7 bytes (result, size, uid, finger) or 14 bytes (result, size, 9-byte id,
    // finger). Any other result sends the 2-byte result alone, which decode accepts without owner
    // fields.
    QByteArray d;
    ZkBytes::putU16(d, result);
    if (result == EnrollOk) {
        ZkBytes::putU16(d, templateSize);
        if (userId.isEmpty()) {
            ZkBytes::putU16(d, uid);
        } else {
            ZkBytes::putFixedString(d, userId, 9);
        }
        ZkBytes::putU8(d, finger);
    }
    return eventPacket(EfEnrollFinger, d);
}
