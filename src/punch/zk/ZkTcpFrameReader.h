#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Cuts the TCP byte stream into ZK packets. On TCP every packet travels
// behind an 8-byte wrapper (magic 50 50 82 7D, u32 packet length); the
// stream may split a packet over several reads or bring several at once.
// Bytes that do not start a valid wrapper are skipped up to the next magic,
// so garbage never stalls the reader and a hostile length never makes it
// wait for, or allocate, more than one packet's worth.
class ZkTcpFrameReader
{
public:
    static QByteArray wrap(QByteArrayView packet);

    void append(QByteArrayView bytes);
    // The next complete packet (header + data, without the wrapper), or
    // nothing while more bytes are needed.
    std::optional<QByteArray> next();

    // Bytes thrown away because they did not belong to a valid frame.
    qint64 skippedBytes() const { return m_skipped; }
    qsizetype pendingBytes() const { return m_buffer.size() - m_pos; }
    void clear();

private:
    // Where the first (possibly incomplete) magic begins; the size when none.
    static qsizetype frameStart(QByteArrayView rest);
    void skip(qsizetype count);
    void compact();

    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_skipped = 0;
};
