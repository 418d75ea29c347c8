/*
 * Encodes and decodes the 8-byte header. encode writes a zero checksum, appends the data, sums the
 * whole packet and patches bytes 2–3 with the result. decode recomputes the same sum over the
 * received bytes and compares it with the stored field.
 */
#include "punch/zk/ZkPacket.h"

#include "punch/zk/ZkBytes.h"
#include "punch/zk/ZkProtocol.h"

quint16 ZkPacket::checksum(QByteArrayView packet)
{
    quint32 sum = 0;
    const qsizetype n = packet.size();
    // Adds little-endian words with an end-around carry. For example, a running sum of 0x10003
    // folds to 0x0004.
    for (qsizetype i = 0; i + 1 < n; i += 2) {
        if (i == 2)
            continue; // the checksum field itself counts as zero
        sum += ZkBytes::u16(packet, i);
        if (sum > 0xFFFF)
            sum -= 0xFFFF;
    }
    // An odd trailing byte counts as a word whose high byte is zero, unless it is byte 2 itself.
    if (n % 2 == 1 && n - 1 != 2)
        sum += quint8(packet[n - 1]);
    while (sum > 0xFFFF)
        sum -= 0xFFFF;
    return quint16(~sum & 0xFFFF);
}

QByteArray ZkPacket::encode() const
{
    QByteArray out;
    out.reserve(ZkProtocol::HeaderSize + data.size());
    ZkBytes::putU16(out, command);
    ZkBytes::putU16(out, 0);
    ZkBytes::putU16(out, sessionId);
    ZkBytes::putU16(out, replyId);
    out.append(data);
    ZkBytes::setU16(out, 2, checksum(out));
    return out;
}

std::optional<ZkPacket> ZkPacket::decode(QByteArrayView bytes)
{
    if (bytes.size() < ZkProtocol::HeaderSize || bytes.size() > ZkProtocol::MaxPacketSize)
        return std::nullopt;
    if (ZkBytes::u16(bytes, 2) != checksum(bytes))
        return std::nullopt;
    ZkPacket packet;
    packet.command = ZkBytes::u16(bytes, 0);
    packet.sessionId = ZkBytes::u16(bytes, 4);
    packet.replyId = ZkBytes::u16(bytes, 6);
    packet.data = bytes.sliced(ZkProtocol::HeaderSize).toByteArray();
    return packet;
}
