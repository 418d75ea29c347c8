#include "punch/zk/ZkUser.h"

#include "punch/zk/ZkBytes.h"

#include <algorithm>

int ZkUser::level() const
{
    switch (privilege & 0x0E) {
    case 0:
        return 0;
    case 2:
        return 1;
    case 6:
        return 2;
    default:
        return 3;
    }
}

quint8 ZkUser::privilegeByte(int level, bool enabled)
{
    static constexpr quint8 bits[] = {0, 2, 6, 14};
    const quint8 levelBits = bits[std::clamp(level, 0, 3)];
    return quint8(levelBits | (enabled ? 0 : 1));
}

QByteArray ZkUser::encode(int recordSize) const
{
    QByteArray out;
    out.reserve(recordSize);
    ZkBytes::putU16(out, uid);
    ZkBytes::putU8(out, privilege);
    if (recordSize == ShortSize) {
        ZkBytes::putFixedString(out, password, 5);
        ZkBytes::putFixedString(out, name, 8);
        ZkBytes::putU32(out, quint32(card & 0xFFFFFFFFu));
        ZkBytes::putU8(out, quint8((card >> 32) & 0xFF));
        ZkBytes::putU8(out, group);
        ZkBytes::putU16(out, timeZoneFlag);
        ZkBytes::putU32(out, userId.toUInt());
        return out;
    }
    ZkBytes::putFixedString(out, password, 8);
    ZkBytes::putFixedString(out, name, 24);
    ZkBytes::putU32(out, quint32(card));
    ZkBytes::putU8(out, group);
    ZkBytes::putU16(out, timeZoneFlag);
    for (quint16 tz : timeZones)
        ZkBytes::putU16(out, tz);
    ZkBytes::putFixedString(out, userId, 24);
    return out;
}

ZkUser ZkUser::decode(QByteArrayView record, int recordSize)
{
    ZkUser user;
    user.uid = ZkBytes::u16(record, 0);
    user.privilege = ZkBytes::u8(record, 2);
    if (recordSize == ShortSize) {
        user.password = ZkBytes::fixedString(record, 3, 5);
        user.name = ZkBytes::fixedString(record, 8, 8);
        user.card = quint64(ZkBytes::u32(record, 16)) | (quint64(ZkBytes::u8(record, 20)) << 32);
        user.group = ZkBytes::u8(record, 21);
        user.timeZoneFlag = ZkBytes::u16(record, 22);
        user.userId = QByteArray::number(ZkBytes::u32(record, 24));
        return user;
    }
    user.password = ZkBytes::fixedString(record, 3, 8);
    user.name = ZkBytes::fixedString(record, 11, 24);
    user.card = ZkBytes::u32(record, 35);
    user.group = ZkBytes::u8(record, 39);
    user.timeZoneFlag = ZkBytes::u16(record, 40);
    for (int i = 0; i < 3; ++i)
        user.timeZones[i] = ZkBytes::u16(record, 42 + 2 * i);
    user.userId = ZkBytes::fixedString(record, 48, 24);
    return user;
}
