#pragma once

#include "definitions/BulkRequest.h"
#include "settings/PeriodTableNames.h"

#include <QList>
#include <QPair>

class Database;
class Progress;

// Applies one bulk operation to every chosen person. Each person's rows go
// in whole or not at all: a person whose change the tables refuse (a
// duplicate key, a locked record) is left as it was and counted as skipped,
// and the run goes on with the next person.
class BulkRun
{
public:
    struct Outcome
    {
        int persons = 0;  // persons changed
        int skipped = 0;  // persons left as they were
        qint64 rows = 0;  // rows written
        bool cancelled = false;
    };

    BulkRun(Database &db, PeriodTableNames names);

    // Throws VeskError when the request cannot run (an unknown shift, a bad range).
    Outcome run(const BulkRequest &request, Progress *progress = nullptr);

    // The open period's leave types ("No", "Ad") in table order.
    static QList<QPair<int, QString>> leaveTypes(Database &db);
    // The operation's name in the change trail.
    static QString commandName(BulkOperation operation);

private:
    Database &m_db;
    PeriodTableNames m_names;
};
