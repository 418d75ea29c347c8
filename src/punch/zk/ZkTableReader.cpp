/*
 * Reads one table by sending CMD_PREPARE_BUFFER and following the reply. The table may come
 * inline, through the chunked readBuffered path followed by CMD_FREE_DATA, or through readDirect
 * on firmware that answers with the unknown-command code. Every path's bytes then lose their u32
 * size prefix in ZkDataset::records. fail records why in m_failure, and read resets it first, so
 * failure() describes only the latest call.
 */
#include "punch/zk/ZkTableReader.h"

#include "punch/zk/ZkBytes.h"
#include "punch/zk/ZkConnection.h"
#include "punch/zk/ZkDataset.h"
#include "punch/zk/ZkProtocol.h"

using namespace ZkProtocol;

std::optional<QByteArray> ZkTableReader::fail(Failure failure)
{
    // Returning nullopt lets every path write `return fail(...)`.
    m_failure = failure;
    return std::nullopt;
}

std::optional<QByteArray> ZkTableReader::read(quint16 innerCommand, quint32 table)
{
    m_failure = Failure::None;
    QByteArray request;
    // 11-byte request: u8 1, u16 inner command, u32 table code, u32 0.
    ZkBytes::putU8(request, 1);
    ZkBytes::putU16(request, innerCommand);
    ZkBytes::putU32(request, table);
    ZkBytes::putU32(request, 0);
    const auto reply = m_connection.request(CmdPrepareBuffer, request);
    if (!reply)
        return fail(Failure::Silent);

    std::optional<QByteArray> dataset;
    switch (reply->command) {
    case CmdData:
        dataset = reply->data; // a small table, sent whole
        break;
    case AckOk: {
        if (reply->data.size() < 5)
            return fail(Failure::BadReply);
        // The dataset's total size is a u32 at data offset 1.
        dataset = readBuffered(ZkBytes::u32(reply->data, 1));
        // The buffer is released after a good or bad chunked read, but not once the terminal has
        // stopped answering.
        if (m_failure != Failure::Silent)
            m_connection.request(CmdFreeData);
        break;
    }
    case AckUnknown:
        dataset = readDirect(innerCommand, table);
        break;
    case AckError:
        return QByteArray(); // an empty table
    case AckUnauth:
        return fail(Failure::Unauthorized);
    default:
        return fail(Failure::BadReply);
    }
    // readBuffered or readDirect has already recorded the failure.
    if (!dataset)
        return std::nullopt;
    // An empty dataset means an empty table, with no size prefix to check.
    if (dataset->isEmpty())
        return QByteArray();
    const auto records = ZkDataset::records(*dataset);
    if (!records)
        return fail(Failure::BadReply);
    return records->toByteArray();
}

std::optional<QByteArray> ZkTableReader::readBuffered(quint32 size)
{
    // The cap also keeps offset + chunk far below 2^32, so the loop cannot wrap.
    if (qint64(size) > MaxDatasetSize)
        return fail(Failure::BadReply);
    QByteArray out;
    const quint32 chunk = m_connection.readChunkSize();
    // For example, size 100000 with the TCP chunk of 65472 gives two requests: offset 0, length
    // 65472, then offset 65472, length 34528.
    for (quint32 offset = 0; offset < size; offset += chunk) {
        const quint32 length = std::min(chunk, size - offset);
        QByteArray request;
        ZkBytes::putU32(request, offset);
        ZkBytes::putU32(request, length);
        const auto answer = m_connection.requestBulk(CmdReadBuffer, request, length);
        if (!answer)
            return fail(Failure::Silent);
        // Each chunk must arrive complete and exactly as long as asked.
        if (answer->state() != ZkBulkAssembler::State::Done || quint32(answer->data().size()) != length)
            return fail(Failure::BadReply);
        out.append(answer->data());
    }
    return out;
}

std::optional<QByteArray> ZkTableReader::readDirect(quint16 innerCommand, quint32 table)
{
    QByteArray request;
    quint16 command = CmdAttLogRrq;
    // The attendance log is asked for with empty data. Other tables send their code as one byte,
    // the user table through CMD_USERTEMP_RRQ and the rest through CMD_DB_RRQ.
    if (innerCommand != CmdAttLogRrq) {
        ZkBytes::putU8(request, quint8(table));
        command = table == FctUser ? CmdUserTempRrq : CmdDbRrq;
    }
    const auto answer = m_connection.requestBulk(command, request, MaxDatasetSize);
    if (!answer)
        return fail(Failure::Silent);
    if (answer->state() == ZkBulkAssembler::State::Done)
        return answer->data();
    if (answer->failureCode() == AckError)
        return QByteArray(); // the direct read's answer for an empty table
    return fail(Failure::BadReply);
}
