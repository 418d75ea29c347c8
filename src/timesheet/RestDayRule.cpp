#include "timesheet/RestDayRule.h"

#include "timesheet/PersonRunState.h"

bool RestDayRule::justHired(const PersonRunState &s)
{
    if (!s.settings.option(AyarlarRecord::FirstRestDayAfterHiring) || s.person.BASLANGIC.isEmpty())
        return false;
    const auto sinceHiring = s.day - s.person.BASLANGIC.dayNumber();
    return sinceHiring >= 0 && sinceHiring <= 5;
}

bool RestDayRule::earned(const PersonRunState &s)
{
    const int hours = s.settings.HHT % 100;
    const int rule = s.settings.HHT / 100;
    const WeeklyAccumulators &w = s.week;
    const bool blocked = w.restDayBlocked;
    switch (rule) {
    case 1:
        return (w.normalMinutes >= hours * 60 && !blocked) || justHired(s);
    case 2:
        return (w.normalMinutes + w.overtimeMinutes >= hours * 60 && !blocked) || justHired(s);
    case 4:
        return (w.absentDays == 0 && !blocked) || justHired(s);
    case 8:
        return (w.normalMinutes >= hours * 60 && w.absentDays == 0 && !blocked) || justHired(s);
    case 16:
        return true;
    default:
        return false;
    }
}
