/*
 * Converts one punch record to and from three fixed layouts, picked only by the record width: 8
 * and 16 bytes each have their own layout, and every other width is treated as the 40-byte one.
 * Multi-byte fields are little-endian through ZkBytes, and times pass through ZkTime's u32 form.
 */
#include "punch/zk/ZkAttendance.h"

#include "punch/zk/ZkBytes.h"

QByteArray ZkAttendance::encode(int recordSize) const
{
    QByteArray out;
    out.reserve(recordSize);
    if (recordSize == OldSize) {
        ZkBytes::putU16(out, uid);
        ZkBytes::putU8(out, verifyType);
        ZkBytes::putU32(out, time.encode());
        ZkBytes::putU8(out, state);
        return out;
    }
    // The 16-byte layout is 4+4+1+1+2+4 bytes. The text user id goes out as a number, so text that
    // does not parse as an unsigned integer is written as 0, and bytes 10–11 stay zero.
    if (recordSize == ExtendedSize) {
        ZkBytes::putU32(out, userId.toUInt());
        ZkBytes::putU32(out, time.encode());
        ZkBytes::putU8(out, state);
        ZkBytes::putU8(out, verifyType);
        ZkBytes::putU16(out, 0);
        ZkBytes::putU32(out, workCode);
        return out;
    }
    ZkBytes::putU16(out, uid);
    ZkBytes::putFixedString(out, userId, 24);
    ZkBytes::putU8(out, verifyType);
    ZkBytes::putU32(out, time.encode());
    ZkBytes::putU8(out, state);
    ZkBytes::putU32(out, workCode);
    out.append(QByteArrayLiteral("\xFF\x00\x00\x00"));
    // Widths past 40 get zero padding (49 adds 9 bytes), so every record comes out exactly
    // recordSize bytes long.
    if (recordSize > LongSize)
        out.append(QByteArray(recordSize - LongSize, '\0'));
    return out;
}

ZkAttendance ZkAttendance::decode(QByteArrayView record, int recordSize)
{
    ZkAttendance a;
    if (recordSize == OldSize) {
        a.uid = ZkBytes::u16(record, 0);
        a.verifyType = ZkBytes::u8(record, 2);
        a.time = ZkTime::decode(ZkBytes::u32(record, 3));
        a.state = ZkBytes::u8(record, 7);
        return a;
    }
    // Bytes 10–11 are skipped, and the numeric id comes back as decimal text, so every layout
    // fills userId the same way.
    if (recordSize == ExtendedSize) {
        a.userId = QByteArray::number(ZkBytes::u32(record, 0));
        a.time = ZkTime::decode(ZkBytes::u32(record, 4));
        a.state = ZkBytes::u8(record, 8);
        a.verifyType = ZkBytes::u8(record, 9);
        a.workCode = ZkBytes::u32(record, 12);
        return a;
    }
    // ZkBytes reads give 0 past the end, so a record shorter than 40 bytes yields zero fields
    // instead of reading outside it.
    a.uid = ZkBytes::u16(record, 0);
    a.userId = ZkBytes::fixedString(record, 2, 24);
    a.verifyType = ZkBytes::u8(record, 26);
    a.time = ZkTime::decode(ZkBytes::u32(record, 27));
    a.state = ZkBytes::u8(record, 31);
    a.workCode = ZkBytes::u32(record, 32);
    return a;
}
