#pragma once

#include "common/Moment.h"

#include <QString>

class Database;

// The set-based trims of the movement and leave tables. Movements are taken
// person by person (persons of the current persons table only), in time
// order, position 1 being the first entry; an odd position is the entry of a
// pair and the record after it its exit, so pairs are removed whole.
namespace CarryOverTrim {

// Removes each person's leading pairs up to the first pair entered at `from`
// or later (every record of a person without such a pair). Returns the rows
// deleted.
int dropPairsBefore(Database &db, const QString &movements, const QString &persons, Moment from);
// Removes each person's trailing pairs after the last pair entered at `to` or
// earlier (every record of a person without such a pair).
int dropPairsAfter(Database &db, const QString &movements, const QString &persons, Moment to);
// Movements whose person key is empty or names no person.
int dropOrphans(Database &db, const QString &movements, const QString &persons);
// Leave records ending before `from`.
int dropLeavesEndingBefore(Database &db, const QString &leaves, Moment from);
// Leave records starting after `to` or ending before `from`.
int dropLeavesOutside(Database &db, const QString &leaves, Moment from, Moment to);

} // namespace CarryOverTrim
