#pragma once

#include "timesheet/AyarlarRecord.h"
#include "timesheet/DayKind.h"
#include "timesheet/Grup.h"
#include "timesheet/Hareket.h"
#include "timesheet/PersonInputs.h"
#include "timesheet/ResultSink.h"
#include "timesheet/RunInputs.h"
#include "timesheet/SonucRow.h"
#include "timesheet/TimeSpans.h"
#include "timesheet/WeeklyAccumulators.h"

#include <array>
#include <cstdint>
#include <vector>

// The state of one person's computation, shared by the rule classes: the
// range, the current day, the shift slots and working copy, the weekly
// accumulators, the day's pairs and the day and period totals.
class TimesheetRecorder;

struct PersonRunState
{
    PersonRunState(const RunInputs &runInputs, const PersonInputs &personInputs, ResultSink &resultSink);

    const RunInputs &run;
    const PersonInputs &input;
    const PersonRecord &person;
    AyarlarRecord settings; // all zero when the person has none
    bool hasSettings = false;
    int dayMinutes = 0; // W: one day's minutes of `BirGunSaat`
    ResultSink &sink;
    TimesheetRecorder *recorder = nullptr; // only when a day is explained

    // Range after hiring/leaving clipping, as day numbers.
    std::int64_t rangeStart = 0;
    std::int64_t rangeEnd = 0;
    bool startClipped = false;
    bool endClipped = false;

    std::int64_t day = 0;
    int weekday = 0; // 1 = Monday … 7 = Sunday
    bool firstDay = false;

    // Shift slots (0 = empty), the day's shift number they give, the span of
    // the person's shifts (seconds; the end may pass 86400).
    std::array<int, 4> shiftSlots{};
    int dayShiftNo = 0;
    int earliestStart = 0;
    int latestEnd = 0;
    int previousDayShift = 0;
    bool calendarDay = false;
    CalendarKind calendarKind = CalendarKind::None;

    Grup working;     // the shift in force
    int dayShift = 0; // the shift applied today: `Grup` of the rows
    DayKind dayKind = DayKind::Ordinary;

    WeeklyAccumulators week;
    int nonInsuredRows = 0;

    std::vector<Hareket> pairs; // today's pairs in punch order
    Hareket dayTotals;
    Hareket periodTotals;

    Moment dayStart() const { return Moment::fromDayAndSeconds(day, 0); }
    Moment at(int secondsOfDay) const { return TimeSpans::at(day, secondsOfDay); }
    bool beforeRange() const { return day < rangeStart; }
    // A `Sonuc` row with the person's and the day's fields filled.
    SonucRow newRow() const;
    // Rows of the warm-up days are dropped; the others are counted when not
    // insured and handed to the sink.
    void postRow(const SonucRow &row);
};
