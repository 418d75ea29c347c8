#pragma once

#include "timesheet/PersonInputs.h"
#include "timesheet/ResultSink.h"
#include "timesheet/RunInputs.h"

#include <cstdint>
#include <functional>

class TimesheetRecorder;

// The timesheet of one person over a range of days, computed in memory from
// what was read for the person: ten warm-up days before the range feed the
// weekly rules and are neither stored nor totalled; every day from the range
// start on gives its rows, and the person ends with a totals row.
class PersonComputation
{
public:
    // Asked before each day and each pair; true stops the person at once
    // (no rows for the current day, no totals row).
    using StopCheck = std::function<bool()>;

    PersonComputation(const RunInputs &run, const PersonInputs &person) : m_run(run), m_person(person) {}

    // rangeStart/rangeEnd: day numbers of the run's range. Returns false when
    // stopped. A person whose range is empty after hiring/leaving clipping
    // gets no rows at all.
    bool run(std::int64_t rangeStart, std::int64_t rangeEnd, ResultSink &sink, const StopCheck &stop = {});
    // Told every decision of the next run; nullptr (the default) records nothing.
    void setRecorder(TimesheetRecorder *recorder) { m_recorder = recorder; }

private:
    const RunInputs &m_run;
    const PersonInputs &m_person;
    TimesheetRecorder *m_recorder = nullptr;
};
