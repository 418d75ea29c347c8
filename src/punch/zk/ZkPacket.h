#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// One ZK protocol packet: the 8-byte header (command, checksum, session id,
// reply id) and its data. The same codec serves our client and the
// simulator's device side.
struct ZkPacket
{
    quint16 command = 0;
    // Session id; device replies may carry a result here and pushed events
    // carry their event flag, so it is never used to match replies.
    quint16 sessionId = 0;
    quint16 replyId = 0;
    QByteArray data;

    // Header with a correct checksum, followed by the data.
    QByteArray encode() const;
    // A packet whose checksum matches, or nothing for anything shorter than
    // a header, longer than the packet limit, or with a wrong checksum.
    static std::optional<ZkPacket> decode(QByteArrayView bytes);

    // The ones'-complement sum over little-endian words, with the checksum
    // field taken as zero.
    static quint16 checksum(QByteArrayView packet);
};
