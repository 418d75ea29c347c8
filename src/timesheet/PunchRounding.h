#pragma once

#include "common/Moment.h"
#include "timesheet/AyarlarRecord.h"
#include "timesheet/Grup.h"

#include <cstdint>

// Snapping of in and out times to the shift within its tolerances, else the
// first rounding (minute ranges of the settings record) followed by the last
// rounding (grid of `GirCikTol`). Used for the punches of a pair and, without
// the weekday rule, for the bounds of gaps and leave.
class PunchRounding
{
public:
    // What changed a time, for explaining a day.
    enum class Way { Unchanged, Tolerance, FirstRounding, LastRounding, BothRoundings };

    PunchRounding(const AyarlarRecord &settings, const Grup &working) : m_settings(settings), m_working(working) {}

    // snapAllowed: false on the shift's contractual holiday and rest day
    // weekdays (pairs only).
    Moment roundIn(Moment in, std::int64_t day, int basMesai, bool snapAllowed, Way *way = nullptr) const;
    Moment roundOut(Moment out, std::int64_t day, int basMesai, int bitMesai, bool snapAllowed,
                    Way *way = nullptr) const;

private:
    static Moment rebuild(Moment t, int minute);
    static void tell(Way *way, bool first, bool last);

    const AyarlarRecord &m_settings;
    const Grup &m_working;
};
