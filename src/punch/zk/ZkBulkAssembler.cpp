/*
 * Feeds the packets of one answer into a small state machine whose size checks bound what is
 * collected.
 */
#include "punch/zk/ZkBulkAssembler.h"

#include "punch/zk/ZkBytes.h"
#include "punch/zk/ZkProtocol.h"

using namespace ZkProtocol;

ZkBulkAssembler::ZkBulkAssembler(qint64 maxSize)
    : m_maxSize(maxSize)
{
}

ZkBulkAssembler::State ZkBulkAssembler::feed(const ZkPacket &packet)
{
    // Done and Failed are final: a late packet of the same reply cannot reopen or change a
    // finished transfer.
    if (m_state != State::Waiting)
        return m_state;
    switch (packet.command) {
    case CmdPrepareData: {
        if (packet.data.size() < 4)
            return fail(0);
        const qint64 size = ZkBytes::u32(packet.data, 0);
        if (size > m_maxSize)
            return fail(0);
        // After CMD_PREPARE_DATA, m_expected is at least 0 and every later packet is checked
        // against it. Announcing 600 and then sending DATA of 512 and 88 completes at 600, while
        // 512 followed by 512 fails.
        m_expected = size;
        m_data.clear();
        return m_state;
    }
    case CmdData:
        if (m_expected < 0) {
            if (packet.data.size() > m_maxSize)
                return fail(0);
            m_data = packet.data;
            return m_state = State::Done;
        }
        if (m_data.size() + packet.data.size() > m_expected)
            return fail(0);
        m_data.append(packet.data);
        if (m_data.size() == m_expected)
            m_state = State::Done; // the closing ACK_OK is not needed to use it
        return m_state;
    case AckOk:
        // Without an announcement, an ACK_OK ends the transfer with whatever data it carries,
        // possibly none. An announced size of 0 can complete only here.
        if (m_expected < 0) {
            m_data = packet.data;
            return m_state = State::Done;
        }
        return m_data.size() == m_expected ? (m_state = State::Done) : fail(0);
    default:
        // Any other reply, such as an error answer, fails with its command as the code and its
        // session field as the detail.
        return fail(packet.command, packet.sessionId);
    }
}

ZkBulkAssembler::State ZkBulkAssembler::fail(quint16 code, quint16 detail)
{
    m_failureCode = code;
    m_failureDetail = detail;
    m_data.clear();
    return m_state = State::Failed;
}
