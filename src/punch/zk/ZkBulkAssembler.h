#pragma once

#include "punch/zk/ZkPacket.h"

#include <QByteArray>

// Collects the packets that answer one request whose answer may be a bulk
// transfer: either one packet carrying the data (CMD_DATA or ACK_OK with
// data), or CMD_PREPARE_DATA (u32 size), CMD_DATA packets and a closing
// ACK_OK. Sizes beyond the announced one or the limit fail the transfer, so
// a hostile peer cannot make us collect without end.
class ZkBulkAssembler
{
public:
    enum class State { Waiting, Done, Failed };

    explicit ZkBulkAssembler(qint64 maxSize);

    State feed(const ZkPacket &packet);

    State state() const { return m_state; }
    const QByteArray &data() const { return m_data; }
    // The reply code that failed the transfer (e.g. ACK_ERROR), 0 for a
    // size violation.
    quint16 failureCode() const { return m_failureCode; }
    // The session slot of the failing reply, where terminals put error details.
    quint16 failureDetail() const { return m_failureDetail; }

private:
    State fail(quint16 code, quint16 detail = 0);

    qint64 m_maxSize;
    qint64 m_expected = -1;
    QByteArray m_data;
    State m_state = State::Waiting;
    quint16 m_failureCode = 0;
    quint16 m_failureDetail = 0;
};
