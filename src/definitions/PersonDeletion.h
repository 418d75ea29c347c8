#pragma once

#include "settings/PeriodTableNames.h"

class Database;

// Deleting a person takes everything that belongs to the person with it,
// in one transaction: movements, underground movements, leave records,
// extra payments, meal entitlements and selection-list entries, then the
// person. Passes already eaten (cafeteria and on-line logs) stay as history.
namespace PersonDeletion {

QString question();
void remove(Database &db, const PeriodTableNames &names, qint64 recordKey);

} // namespace PersonDeletion
