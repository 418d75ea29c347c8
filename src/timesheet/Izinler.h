#pragma once

#include "common/Moment.h"
#include "timesheet/Izin1.h"

// One leave record of a person (`izinler` row) with its type. During a run
// its start moves forward as the leave is used at pairs, and a sick-visit
// leave may be turned into a report leave.
struct Izinler
{
    Moment BAS;
    Moment SON;
    int IZIN = 0;
    const Izin1 *type = nullptr;
};
