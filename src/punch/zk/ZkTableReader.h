#pragma once

#include <QByteArray>

#include <optional>

class ZkConnection;

// Reads a whole table (users, attendance log, templates) from a terminal:
// the buffered read (CMD_PREPARE_BUFFER, then CMD_READ_BUFFER chunk by
// chunk, then CMD_FREE_DATA), or the old direct read on firmware that does
// not know it. Gives the record bytes without the size prefix; an empty
// table gives empty bytes.
class ZkTableReader
{
public:
    enum class Failure { None, Silent, Unauthorized, BadReply };

    explicit ZkTableReader(ZkConnection &connection) : m_connection(connection) {}

    std::optional<QByteArray> read(quint16 innerCommand, quint32 table);
    // Why the last read gave nothing.
    Failure failure() const { return m_failure; }

private:
    std::optional<QByteArray> readBuffered(quint32 size);
    std::optional<QByteArray> readDirect(quint16 innerCommand, quint32 table);
    std::optional<QByteArray> fail(Failure failure);

    ZkConnection &m_connection;
    Failure m_failure = Failure::None;
};
