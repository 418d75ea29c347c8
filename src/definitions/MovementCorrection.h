#pragma once

#include "common/Moment.h"
#include "settings/PeriodTableNames.h"

class Database;

// Stores a movement record typed or corrected by hand on the pass page: a
// record whose time changed (a new one always) is marked as entered by
// hand (`DUZ` 10). A time the person already has is refused with a
// message and nothing changes.
class MovementCorrection
{
public:
    static constexpr int HandEntered = 10;

    MovementCorrection(Database &db, PeriodTableNames names);

    // oldTime: the record's time when it became current, empty for a new record.
    void post(qint64 recordKey, Moment oldTime, Moment newTime);

private:
    Database &m_db;
    PeriodTableNames m_names;
};
