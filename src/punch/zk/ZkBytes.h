#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstring>

// Little-endian reading and writing for the ZK wire formats. Readers check
// bounds and give 0 past the end, so a short or hostile packet can never read
// outside its buffer.
namespace ZkBytes {

inline quint8 u8(QByteArrayView bytes, qsizetype at)
{
    return at >= 0 && at < bytes.size() ? quint8(bytes[at]) : 0;
}

inline quint16 u16(QByteArrayView bytes, qsizetype at)
{
    return quint16(u8(bytes, at) | (u8(bytes, at + 1) << 8));
}

inline quint32 u32(QByteArrayView bytes, qsizetype at)
{
    return quint32(u16(bytes, at)) | (quint32(u16(bytes, at + 2)) << 16);
}

inline void putU8(QByteArray &out, quint8 value)
{
    out.append(char(value));
}

inline void putU16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

inline void putU32(QByteArray &out, quint32 value)
{
    putU16(out, quint16(value & 0xFFFF));
    putU16(out, quint16(value >> 16));
}

inline void setU16(QByteArray &out, qsizetype at, quint16 value)
{
    if (at >= 0 && at + 1 < out.size()) {
        out[at] = char(value & 0xFF);
        out[at + 1] = char(value >> 8);
    }
}

inline void setU32(QByteArray &out, qsizetype at, quint32 value)
{
    setU16(out, at, quint16(value & 0xFFFF));
    setU16(out, at + 2, quint16(value >> 16));
}

// A NUL-padded fixed-width field: the bytes up to the first NUL.
inline QByteArray fixedString(QByteArrayView bytes, qsizetype at, qsizetype width)
{
    if (at < 0 || at >= bytes.size() || width <= 0)
        return {};
    const qsizetype n = std::min(width, bytes.size() - at);
    const QByteArrayView field = bytes.sliced(at, n);
    const qsizetype nul = field.indexOf('\0');
    return (nul < 0 ? field : field.first(nul)).toByteArray();
}

// Writes `text` into a NUL-padded field of `width` bytes (cut when longer).
inline void putFixedString(QByteArray &out, QByteArrayView text, qsizetype width)
{
    const qsizetype n = std::min(text.size(), width);
    out.append(text.first(n));
    out.append(QByteArray(width - n, '\0'));
}

} // namespace ZkBytes
