#pragma once

#include "timesheet/Hareket.h"
#include "timesheet/Izin1.h"
#include "timesheet/Izinler.h"

#include <vector>

struct PersonRunState;

// The person's leave records and the three leave searches the day rules ask:
// leave in the gap before a worked pair, in the gap after it, and leave
// covering the whole shift of the day.
//
// Not yet: the searches (gap snapping, clipping against the leave, meal
// subtraction, the sick-visit conversion and the use of a leave at a pair)
// come with the leave rules. Until then no search finds a leave, so days and
// pairs are computed as days without leave.
class LeaveRules
{
public:
    struct Found
    {
        int minutes = 0;
        const Izin1 *type = nullptr;
    };

    // Builds the leave list from the person's records, each with its type.
    explicit LeaveRules(PersonRunState &state);

    // Leave before the pair's in time: on a hit the pair's `GirisIzin`,
    // `GirisIzinTip`, `Eksik` and the leave totals take it. True on a hit.
    bool useAtPairStart(Hareket &pair, const Hareket *previous);
    // The same after the pair's out time, into `CikisIzin`/`CikisIzinTip`.
    bool useAtPairEnd(Hareket &pair, const Hareket *next);
    // Leave minutes covering today's shift of the working copy.
    Found wholeShiftLeave();

    const std::vector<Izinler> &leaves() const { return m_leaves; }

private:
    PersonRunState &m_s;
    std::vector<Izinler> m_leaves;
};
