#pragma once

#include "common/Moment.h"
#include "settings/PeriodTableNames.h"

#include <QString>

class Database;

// Stores a movement record typed or corrected by hand on the pass page: a
// record whose time changed (a new one always) is marked as entered by
// hand (`DUZ` 10). A time the person already has is refused with a
// message and nothing changes. Each change writes its row to the change
// trail in the same transaction.
class MovementCorrection
{
public:
    static constexpr int HandEntered = 10;

    // `command` names the way the change came in, for the change trail.
    MovementCorrection(Database &db, PeriodTableNames names,
                       QString command = QStringLiteral("Personel penceresi, hareket"));

    // oldTime: the record's time when it became current, empty for a new record.
    void post(qint64 recordKey, Moment oldTime, Moment newTime);
    // Deletes the person's record at that time; refused when there is none.
    void remove(qint64 recordKey, Moment time);

private:
    Database &m_db;
    PeriodTableNames m_names;
    QString m_command;
};
