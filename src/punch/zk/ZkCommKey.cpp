/*
 * Derives the four CMD_AUTH bytes from the key and session id. The key's 32 bits are reversed, the
 * session id is added, each byte is XORed with a fixed letter and the 16-bit halves are swapped.
 * Then every byte except the third is XORed with the salt.
 */
#include "punch/zk/ZkCommKey.h"

#include <array>

namespace {

std::array<quint8, 4> mixed(quint32 key, quint16 sessionId)
{
    quint32 reversed = 0;
    for (int i = 0; i < 32; ++i)
        reversed = (reversed << 1) | ((key >> i) & 1u);
    const quint32 k = reversed + sessionId;
    const quint8 b0 = quint8(k & 0xFF) ^ 'Z';
    const quint8 b1 = quint8((k >> 8) & 0xFF) ^ 'K';
    const quint8 b2 = quint8((k >> 16) & 0xFF) ^ 'S';
    const quint8 b3 = quint8((k >> 24) & 0xFF) ^ 'O';
    return {b2, b3, b0, b1}; // the two 16-bit halves swapped
}

} // namespace

namespace ZkCommKey {

QByteArray scramble(quint32 key, quint16 sessionId, quint8 salt)
{
    const auto m = mixed(key, sessionId);
    QByteArray out(4, '\0');
    out[0] = char(m[0] ^ salt);
    out[1] = char(m[1] ^ salt);
    // The third byte carries the salt itself, so m[2] never travels and verify() compares only the
    // other three bytes.
    out[2] = char(salt);
    out[3] = char(m[3] ^ salt);
    return out;
}

bool verify(quint32 key, quint16 sessionId, QByteArrayView authData)
{
    if (authData.size() < 4)
        return false;
    const auto m = mixed(key, sessionId);
    const quint8 salt = quint8(authData[2]);
    return (quint8(authData[0]) ^ salt) == m[0] && (quint8(authData[1]) ^ salt) == m[1]
        && (quint8(authData[3]) ^ salt) == m[3];
}

} // namespace ZkCommKey
