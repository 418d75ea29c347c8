#pragma once

#include "timesheet/AyarlarRecord.h"
#include "timesheet/CalendarPlan.h"
#include "timesheet/ExtraPayment.h"
#include "timesheet/PersonRecord.h"
#include "timesheet/PunchRecord.h"

#include <memory>
#include <optional>
#include <vector>

// Everything read once for one person: the record, the settings record it
// names, its punches in time order, leave records in (BAS, SON) order, its
// calendar's day plan and its extra payments in (day, row) order.
struct PersonInputs
{
    struct LeaveRecord
    {
        Moment BAS;
        Moment SON;
        int IZIN = 0;
    };

    PersonRecord person;
    std::optional<AyarlarRecord> settings;
    std::vector<PunchRecord> punches;
    std::vector<LeaveRecord> leaves;
    std::shared_ptr<const CalendarPlan> calendar; // null without a calendar
    std::vector<ExtraPayment> extraPayments;
};
