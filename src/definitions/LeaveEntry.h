#pragma once

#include "common/Moment.h"
#include "settings/PeriodTableNames.h"

#include <QString>

class Database;

// A leave record entered on the pass page (typed, or made by dragging a
// movement): it is stored only with a leave type and an end after its start.
namespace LeaveEntry {

struct Leave
{
    Moment start;
    Moment end;
    int type = 0;
    QString reason; // "NEDEN"
};

// The change trail's name for a leave typed on the pass page; each change
// below may name another way it came in.
QString defaultCommand();

// Why the leave cannot be stored yet, empty when it can.
QString error(const Leave &leave);
// Throws VeskError with that message, or the table's refusal (the same
// leave already stored); nothing is written then.
void post(Database &db, const PeriodTableNames &names, qint64 recordKey, const Leave &leave,
          const QString &command = defaultCommand());
// Replaces the leave stored with `oldStart`–`oldEnd` by `leave`, both in one
// transaction: a refused leave leaves the old one as it was.
void replace(Database &db, const PeriodTableNames &names, qint64 recordKey, Moment oldStart, Moment oldEnd,
             const Leave &leave, const QString &command = defaultCommand());
// Deletes the person's leave with that start and end.
void remove(Database &db, const PeriodTableNames &names, qint64 recordKey, Moment start, Moment end,
            const QString &command = defaultCommand());

} // namespace LeaveEntry
