#pragma once

#include "settings/PeriodTableNames.h"

#include <QList>
#include <QString>

class Database;

// What the punch plan needs of a shift ("Mesai" row); times are seconds of the day.
struct BulkShift
{
    int no = 0;
    QString name;
    int start = 0;            // "BasMesai"
    int end = 0;              // "BitMesai"
    int restDay = 0;          // "HHT", 1 = Monday … 7 = Sunday
    int secondRestDay = 0;    // "Tatil1"
    int halfSaturdayStart = 0; // "1/2CmtsBasMes"
    int halfSaturdayEnd = 0;   // "1/2CmtsBitMes"

    bool isNight() const { return start > end; }
    bool hasHalfSaturday() const { return halfSaturdayStart > 0 && halfSaturdayEnd > 0; }

    // The open period's shifts in table order.
    static QList<BulkShift> load(Database &db, const PeriodTableNames &names);
};
