#pragma once

#include "common/Moment.h"
#include "settings/PeriodTableNames.h"

#include <QString>

class Database;

// The state bits of a movement pair (`ONAY`): 1 overtime approved, 2
// overtime cancelled, 4 balancing work; at most one is set, and both
// records of a pair carry the same value.
class MovementStates
{
public:
    enum Bit : int { Approved = 1, Cancelled = 2, Balancing = 4, All = 7 };

    // Pressing a bit's command: set it alone, or clear all when it was set.
    static int toggled(int current, int bit);
    // The command's name in the change trail.
    static QString commandName(int bit);

    MovementStates(Database &db, PeriodTableNames names);
    // Toggles `bit` on the record (person, time) and gives the other record
    // of its pair (`other`, empty when the pair has one record) the same
    // value, both in one transaction. Returns the new value.
    int toggle(qint64 recordKey, Moment record, Moment other, int bit);

private:
    Database &m_db;
    PeriodTableNames m_names;
};
