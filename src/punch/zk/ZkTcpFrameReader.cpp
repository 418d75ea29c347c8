/*
 * Frames the ZK TCP stream. wrap puts the magic and a u32 length before a packet. append and next
 * share a buffer with a read cursor m_pos: next looks for a magic from the cursor, checks the
 * length and hands out one packet per call. skip moves the cursor past discarded bytes and counts
 * them; compact only reclaims consumed space before new bytes are appended.
 */
#include "punch/zk/ZkTcpFrameReader.h"

#include "punch/zk/ZkBytes.h"
#include "punch/zk/ZkProtocol.h"

namespace {
const QByteArray kMagic = QByteArrayLiteral("\x50\x50\x82\x7D");
}

QByteArray ZkTcpFrameReader::wrap(QByteArrayView packet)
{
    QByteArray out;
    out.reserve(ZkProtocol::TcpWrapperSize + packet.size());
    ZkBytes::putU32(out, ZkProtocol::TcpMagic);
    ZkBytes::putU32(out, quint32(packet.size()));
    out.append(packet);
    return out;
}

void ZkTcpFrameReader::append(QByteArrayView bytes)
{
    compact();
    m_buffer.append(bytes);
}

std::optional<QByteArray> ZkTcpFrameReader::next()
{
    for (;;) {
        const QByteArrayView rest = QByteArrayView(m_buffer).sliced(m_pos);
        if (rest.isEmpty())
            return std::nullopt;
        // A start past 0 is leading garbage, which is skipped before looking again.
        const qsizetype start = frameStart(rest);
        if (start > 0) {
            skip(start);
            continue;
        }
        if (rest.size() < ZkProtocol::TcpWrapperSize)
            return std::nullopt;
        const quint32 length = ZkBytes::u32(rest, 4);
        // A length outside the header-to-limit range marks a false magic. Skipping one byte lets
        // the search resume just after it.
        if (length < quint32(ZkProtocol::HeaderSize) || length > quint32(ZkProtocol::MaxPacketSize)) {
            skip(1); // not a real frame: look for the next magic
            continue;
        }
        // Since the length is at most MaxPacketSize, waiting here never asks for more than one
        // packet's worth.
        if (rest.size() < ZkProtocol::TcpWrapperSize + qsizetype(length))
            return std::nullopt;
        QByteArray packet = rest.sliced(ZkProtocol::TcpWrapperSize, length).toByteArray();
        m_pos += ZkProtocol::TcpWrapperSize + length;
        return packet;
    }
}

qsizetype ZkTcpFrameReader::frameStart(QByteArrayView rest)
{
    const qsizetype at = rest.indexOf(kMagic);
    if (at >= 0)
        return at;
    // A magic may be cut at the end of what has arrived so far.
    for (qsizetype k = kMagic.size() - 1; k > 0; --k) {
        if (rest.endsWith(QByteArrayView(kMagic).first(k)))
            return rest.size() - k;
    }
    // With no magic at all, every byte is garbage.
    return rest.size();
}

void ZkTcpFrameReader::clear()
{
    m_buffer.clear();
    m_pos = 0;
}

void ZkTcpFrameReader::skip(qsizetype count)
{
    m_pos += count;
    m_skipped += count;
}

void ZkTcpFrameReader::compact()
{
    if (m_pos == 0)
        return;
    // Fully consumed: drop everything.
    if (m_pos >= m_buffer.size()) {
        m_buffer.clear();
        m_pos = 0;
    } else if (m_pos > 65536 && m_pos * 2 > m_buffer.size()) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
}
