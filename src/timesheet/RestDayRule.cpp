#include "timesheet/RestDayRule.h"

#include "timesheet/PersonRunState.h"
#include "timesheet/TimesheetRecorder.h"

bool RestDayRule::justHired(const PersonRunState &s)
{
    if (!s.settings.option(AyarlarRecord::FirstRestDayAfterHiring) || s.person.BASLANGIC.isEmpty())
        return false;
    const auto sinceHiring = s.day - s.person.BASLANGIC.dayNumber();
    return sinceHiring >= 0 && sinceHiring <= 5;
}

bool RestDayRule::earned(const PersonRunState &s)
{
    const bool result = byRule(s);
    if (s.recorder)
        s.recorder->restDayRule(s, result);
    return result;
}

bool RestDayRule::byRule(const PersonRunState &s)
{
    const SettingsPacking::RestDay rule = s.settings.restDay();
    const int minutes = rule.hours * 60;
    const WeeklyAccumulators &w = s.week;
    const bool blocked = w.restDayBlocked;
    switch (rule.rule) {
    case SettingsPacking::NormalHours:
        return (w.normalMinutes >= minutes && !blocked) || justHired(s);
    case SettingsPacking::NormalAndOvertimeHours:
        return (w.normalMinutes + w.overtimeMinutes >= minutes && !blocked) || justHired(s);
    case SettingsPacking::NoAbsence:
        return (w.absentDays == 0 && !blocked) || justHired(s);
    case SettingsPacking::NormalHoursAndNoAbsence:
        return (w.normalMinutes >= minutes && w.absentDays == 0 && !blocked) || justHired(s);
    case SettingsPacking::Always:
        return true;
    default:
        return false;
    }
}
