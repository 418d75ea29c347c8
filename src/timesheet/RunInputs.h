#pragma once

#include "timesheet/HolidayCalendar.h"
#include "timesheet/LeaveTypeList.h"
#include "timesheet/ShiftList.h"

// What every person of a run shares: the shifts, leave types and holidays.
struct RunInputs
{
    ShiftList shifts;
    LeaveTypeList leaveTypes;
    HolidayCalendar holidays;
};
