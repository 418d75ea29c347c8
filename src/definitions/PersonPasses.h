#pragma once

#include "common/Moment.h"
#include "settings/PeriodTableNames.h"

#include <QList>

class Database;

// One person's movement and leave records as the personnel window shows
// them, with the in-building limits of the person's settings record.
struct PersonPasses
{
    struct Movement
    {
        Moment time;  // "GIRIS"
        int state = 0; // "ONAY"
        int hand = 0;  // "DUZ"
        int amount = 0; // "MESAI", hours × 100 + minutes
    };
    struct Leave
    {
        Moment start;
        Moment end;
        int type = 0;
        QString reason; // "NEDEN"
    };

    QList<Movement> movements; // in time order
    QList<Leave> leaves;       // in key order (start, end)
    bool checksStay = false;   // settings option 0x40
    int stayMin = 0;           // "IcerdeMin" as hours × 100 + minutes
    int stayMax = 0;           // "IcerdeMax"

    // The duration of movement i: from record i - 1, 0 for the first.
    int duration(qsizetype i) const;
    // Whether a duration is outside the person's in-building limits.
    bool outsideLimits(int hhmm) const;

    static PersonPasses load(Database &db, const PeriodTableNames &names, qint64 recordKey);
};
