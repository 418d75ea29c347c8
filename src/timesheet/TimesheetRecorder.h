#pragma once

#include "common/Moment.h"
#include "timesheet/PunchRounding.h"

#include <cstddef>

struct Hareket;
struct Izin1;
struct Izinler;
struct PersonRunState;
struct SonucRow;

// Told by the computation what it decided and why, as it goes. The ordinary
// run has none (a null pointer in the state), so it pays one test per hook;
// explaining a day re-runs the person with one attached.
class TimesheetRecorder
{
public:
    // How the day's shift was found among the person's slots.
    enum class ShiftChoice {
        Overlap,     // the slot whose shift the pairs overlap most
        Nearest,     // no overlap: the slot whose shift lies nearest
        PreviousDay, // neither: yesterday's shift
    };

    virtual ~TimesheetRecorder() = default;

    // The day's calendar row and its pairs as read (before any rounding).
    virtual void dayStarted(const PersonRunState &s) = 0;
    // slot: 0-3 (-1 for PreviousDay); minutes: the overlap or distance.
    virtual void shiftChosen(const PersonRunState &s, ShiftChoice how, int slot, int minutes) = 0;
    // in/out: the pair's times after the shift's day offset, before rounding.
    virtual void pairRounded(const PersonRunState &s, const Hareket &pair, Moment in, Moment out,
                             PunchRounding::Way inWay, PunchRounding::Way outWay) = 0;
    // A meal tier (or the meal on holidays) took minutes from an overtime class.
    virtual void mealDeducted(const PersonRunState &s, const Hareket &pair, int overtimeClass, int overtimeBefore,
                              int mealBefore) = 0;
    // A sick-visit leave became report leave on this day.
    virtual void leaveConverted(const PersonRunState &s, const Izinler &leave, const Izin1 &before) = 0;
    // Every figure of the pair is final but the daily completion.
    virtual void pairDone(const PersonRunState &s, std::size_t index) = 0;
    virtual void restDayRule(const PersonRunState &s, bool earned) = 0;
    // The daily completion moved overtime into normal time (or had nothing to move).
    virtual void dailyCompletion(const PersonRunState &s, int missingBefore) = 0;
    // planned: the minutes the day without punches measured against.
    virtual void dayWithoutPunches(const PersonRunState &s, const SonucRow &row, int planned) = 0;
    // The day's rows have been handed to the sink.
    virtual void dayFinished(const PersonRunState &s) = 0;
};
