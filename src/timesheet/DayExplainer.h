#pragma once

#include "timesheet/DayExplanation.h"
#include "timesheet/PersonInputs.h"
#include "timesheet/RunInputs.h"

#include <cstdint>
#include <vector>

// Explains days of one person from what was read for it: runs the same
// computation as the timesheet run over the run's range with a recorder
// attached and keeps the days asked for. Nothing is written anywhere.
class DayExplainer
{
public:
    DayExplainer(const RunInputs &run, const PersonInputs &person)
        : m_run(run)
        , m_person(person)
    {
    }

    // rangeStart/rangeEnd: the range the days are computed in (the stored
    // run's, so the weekly rules see the same days); from/to: the days to
    // explain, inside it. One explanation per day from `from` to `to`.
    std::vector<DayExplanation> explain(std::int64_t rangeStart, std::int64_t rangeEnd, std::int64_t from,
                                        std::int64_t to) const;

private:
    // A day the person is not computed on (before hiring or after leaving).
    DayExplanation outsideEmployment(std::int64_t day) const;

    const RunInputs &m_run;
    const PersonInputs &m_person;
};
