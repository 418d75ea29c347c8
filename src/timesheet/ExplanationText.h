#pragma once

#include "common/Moment.h"
#include "timesheet/DayKind.h"
#include "timesheet/PunchRounding.h"

#include <QString>

#include <cstdint>

struct Grup;
struct Izin1;

// The words explanations share: times against the day they belong to,
// shifts, overtime classes, holiday and leave kinds, rounding ways.
class ExplanationText
{
public:
    // "08:00", "07:58:12" when it has seconds, "06:00 (ertesi gün)" off the day.
    static QString time(Moment m, std::int64_t day);
    // Seconds since midnight of a shift field: "08:00".
    static QString clock(int secondsOfDay);
    // "1 (Gündüz, 08:00-17:00, yemek 12:00-13:00)"
    static QString shift(const Grup &g);
    // 0 → "Boş", 1..5 → "Fazla1".."Fazla5".
    static QString overtimeClass(int c);
    // `Tatil.Tip`: 0 full public, 1 half public, 2 full religious, 3 half religious.
    static QString holidayKind(int tip);
    static QString leaveType(const Izin1 &type);
    static QString rounding(PunchRounding::Way way);
    // "Pazartesi" ... "Pazar"
    static QString weekday(int weekday);
};
