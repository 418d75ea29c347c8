#pragma once

#include "common/Moment.h"
#include "settings/PeriodTableNames.h"

#include <QList>

#include <optional>

class Database;

// An hourly leave made by dragging a movement row onto the leave grid:
// a late entry becomes leave from the shift start, an early exit leave up
// to the shift end, never reaching over the person's neighbouring record.
class DragLeave
{
public:
    struct Shift
    {
        int start = 0; // minutes of the day
        int end = 0;
    };
    struct Span
    {
        Moment start;
        Moment end;
        bool operator==(const Span &) const = default;
    };

    // shifts: the person's MESAI1..MESAI3, each empty when not set or not
    // found. neighbour: the previous record for an entry, the next for an
    // exit (empty when there is none). Nothing when no shift applies or
    // the leave would be empty.
    static std::optional<Span> compute(Moment entry, Moment exit, bool draggedEntry,
                                       const QList<std::optional<Shift>> &shifts, Moment neighbour);

    // The same for the movement record `index` of the person's records in
    // time order, with the shifts read from the tables.
    static std::optional<Span> forRecord(Database &db, const PeriodTableNames &names, qint64 recordKey, int index);
};
