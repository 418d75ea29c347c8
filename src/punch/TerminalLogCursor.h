#pragma once

#include "punch/TerminalLogRecord.h"

#include <QList>

// The punches a driver read in one go, handed out one at a time by its
// "next record" call, as the terminal libraries do.
class TerminalLogCursor
{
public:
    void reset(QList<TerminalLogRecord> records)
    {
        m_records = std::move(records);
        m_next = 0;
    }
    bool isEmpty() const { return m_records.isEmpty(); }
    // False when every record was handed out.
    bool next(TerminalLogRecord &record)
    {
        if (m_next >= m_records.size())
            return false;
        record = m_records.at(m_next++);
        return true;
    }

private:
    QList<TerminalLogRecord> m_records;
    qsizetype m_next = 0;
};
