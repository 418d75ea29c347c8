#pragma once

#include "settings/PeriodTableNames.h"

#include <QList>

#include <optional>

class Database;

// "Hatalı kayıt Ara" and "Çakışan İzin Ara": walk the persons in the
// window's order from the current one and stop at the first hit.
class PassSearches
{
public:
    struct Hit
    {
        int person = 0; // index into the persons given
        int record = 0; // movement or leave index of that person
        bool operator==(const Hit &) const = default;
    };

    PassSearches(Database &db, PeriodTableNames names);

    // The first exit record (odd index) from `record` on, without a state
    // bit, whose duration is outside the person's in-building limits;
    // persons whose settings do not check the limits are skipped.
    std::optional<Hit> faultyPass(const QList<qint64> &persons, int person, int record);
    // The first leave after `leave` (of the first person; from the first
    // leave of the others) that starts no later than the previous one ends.
    std::optional<Hit> overlappingLeave(const QList<qint64> &persons, int person, int leave);

    static QString faultyDoneMessage();
    static QString overlapDoneMessage();

private:
    Database &m_db;
    PeriodTableNames m_names;
};
