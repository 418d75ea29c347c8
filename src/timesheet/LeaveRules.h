#pragma once

#include "common/Moment.h"
#include "timesheet/Hareket.h"
#include "timesheet/Izin1.h"
#include "timesheet/Izinler.h"
#include "timesheet/SickVisitConversion.h"

#include <vector>

struct PersonRunState;

// The person's leave records and the three leave searches the day rules ask:
// leave in the gap before a worked pair, in the gap after it, and leave
// covering the whole shift of the day. A leave used at a pair is consumed up
// to the end of the gap; a sick-visit leave may turn into report leave.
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

    // Leave minutes and days by the type's `Tip`, from the range start on.
    void countLeave(const Izin1 &type, int minutes, int days);

    const std::vector<Izinler> &leaves() const { return m_leaves; }

private:
    // Shift and meal times a search measures against.
    struct ShiftTimes
    {
        int basMesai = 0;
        int bitMesai = 0;
        int basYemek = 0;
        int bitYemek = 0;
        int mesaiYemek = 0;
    };
    static ShiftTimes timesOf(const Hareket &pair);

    // The first leave whose snapped window meets [from, to] for more than 0
    // minutes after the meal. With `consume` a leave that meets the span
    // starts again at `to`.
    Found search(Moment from, Moment to, const ShiftTimes &times, bool consume, SickVisitConversion::Where where);
    // Minutes of the leave inside [from, to] before (clipped) and after the
    // meal inside it.
    struct Cover
    {
        int clipped = 0;
        int minutes = 0;
    };
    Cover cover(const Izinler &leave, Moment from, Moment to, const ShiftTimes &times) const;
    // Minutes m of a leave taken at a pair: balancing, the rest-day block
    // and the totals by type.
    void takeAtPair(Hareket &pair, int minutes, const Izin1 &type);

    PersonRunState &m_s;
    std::vector<Izinler> m_leaves;
    SickVisitConversion m_conversion;
};
