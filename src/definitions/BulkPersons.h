#pragma once

#include "definitions/BulkRequest.h"
#include "settings/PeriodTableNames.h"

#include <QList>
#include <QStringList>

class Database;

// The persons a bulk operation goes through: every person of the open
// period by record key, or the selection list in its order (entries whose
// person no longer exists are left out).
namespace BulkPersons {

QList<qint64> recordKeys(Database &db, const PeriodTableNames &names, BulkPersonChoice choice);
// "İsim Soyad" of the first `limit` of those persons, in the same order.
QStringList firstNames(Database &db, const PeriodTableNames &names, BulkPersonChoice choice, int limit);

} // namespace BulkPersons
