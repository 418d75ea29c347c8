#pragma once

#include "punch/MonitorLogRow.h"
#include "settings/PeriodTableNames.h"

#include <QList>

class Database;

// Reads the month's on-line log for the pass monitor, oldest first, with
// the person's name, departments and photograph looked up by "NO".
class MonitorLogReader
{
public:
    MonitorLogReader(Database &db, PeriodTableNames names);

    // The rows stored after the row with log key `afterKey` (0: all).
    QList<MonitorLogRow> rowsAfter(qint64 afterKey);

private:
    Database &m_db;
    PeriodTableNames m_names;
};
