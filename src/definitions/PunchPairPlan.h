#pragma once

#include "common/Moment.h"
#include "definitions/BulkShift.h"

#include <QDate>
#include <QList>
#include <QMap>

class Database;

// The punch pairs a shift gives on the days of a range: none on its rest
// days and full-day holidays, the morning (or the half Saturday) on a
// half-day holiday, the half-Saturday times on Saturdays when the shift
// has them, and an exit on the next day for a night shift.
class PunchPairPlan
{
public:
    struct Pair
    {
        Moment entry;
        Moment exit;
        bool operator==(const Pair &) const = default;
    };

    // Holidays: day → "Tip" (0 and 2 full day, 1 and 3 half day).
    PunchPairPlan(BulkShift shift, QMap<QDate, int> holidays);

    static QMap<QDate, int> loadHolidays(Database &db, const QDate &from, const QDate &to);

    QList<Pair> pairs(const QDate &from, const QDate &to) const;
    // The pair of one day, if it has one.
    bool pairOn(const QDate &day, Pair *pair) const;

private:
    BulkShift m_shift;
    QMap<QDate, int> m_holidays;
};
