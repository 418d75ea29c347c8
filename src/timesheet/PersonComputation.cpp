#include "timesheet/PersonComputation.h"

#include "timesheet/DayResolution.h"
#include "timesheet/DayRowWriter.h"
#include "timesheet/DayWithoutPunches.h"
#include "timesheet/LeaveRules.h"
#include "timesheet/PeriodTotals.h"
#include "timesheet/PersonRunState.h"
#include "timesheet/PunchPairing.h"
#include "timesheet/TimesheetRecorder.h"
#include "timesheet/WageRules.h"
#include "timesheet/WorkedTime.h"

namespace {
constexpr int WarmUpDays = 10;
}

bool PersonComputation::run(std::int64_t rangeStart, std::int64_t rangeEnd, ResultSink &sink, const StopCheck &stop)
{
    const auto stopped = [&stop] { return stop && stop(); };
    PersonRunState s(m_run, m_person, sink);
    s.recorder = m_recorder;
    s.rangeStart = rangeStart;
    s.rangeEnd = rangeEnd;
    const PersonRecord &person = m_person.person;
    if (!person.BASLANGIC.isEmpty() && person.BASLANGIC.dayNumber() > s.rangeStart) {
        s.rangeStart = person.BASLANGIC.dayNumber();
        s.startClipped = true;
    }
    if (!person.BITIS.isEmpty() && person.BITIS.dayNumber() < s.rangeEnd) {
        s.rangeEnd = person.BITIS.dayNumber();
        s.endClipped = true;
    }
    if (s.rangeEnd < s.rangeStart)
        return true;

    s.day = s.rangeStart - WarmUpDays;
    s.weekday = Moment::fromDayAndSeconds(s.day, 0).weekday();
    DayResolution days(s);
    LeaveRules leave(s);
    WageRules wages(s);
    PunchPairing pairing(s, days);
    WorkedTime worked(s, days, leave, wages);
    DayRowWriter rows(s, wages);
    DayWithoutPunches noPunches(s, days, leave, wages);
    PeriodTotals totals(s, wages);

    days.setUpPerson();
    pairing.position();
    s.firstDay = true;
    wages.computeRates();

    for (; s.day <= s.rangeEnd; ++s.day) {
        if (stopped())
            return false;
        s.weekday = Moment::fromDayAndSeconds(s.day, 0).weekday();
        s.dayTotals = Hareket();
        days.lookUpCalendarDay();
        pairing.buildDayList();
        s.firstDay = false;
        if (s.recorder)
            s.recorder->dayStarted(s);
        if (s.pairs.empty()) {
            noPunches.computeAndWrite();
        } else {
            days.chooseDayShift();
            s.dayTotals.Eksik = worked.dayPlan();
            for (std::size_t i = 0; i < s.pairs.size(); ++i) {
                if (stopped())
                    return false;
                worked.processPair(i);
            }
            const int missingBefore = s.dayTotals.Eksik;
            worked.dailyCompletion();
            if (s.recorder)
                s.recorder->dailyCompletion(s, missingBefore);
            rows.writeDay();
        }
        if (s.recorder)
            s.recorder->dayFinished(s);
        if (!s.beforeRange())
            totals.addDay();
        s.previousDayShift = s.dayShift;
    }
    totals.monthlyCompletion();
    sink.appendTopSonuc(totals.totalsRow());
    return true;
}
