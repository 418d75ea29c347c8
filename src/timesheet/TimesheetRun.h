#pragma once

#include "settings/PeriodTableNames.h"
#include "timesheet/TimesheetRequest.h"

#include <QString>

#include <cstdint>

class Progress;
struct ProgramSettings;

// A timesheet run over the open period: deletes and re-creates the result
// tables, then computes the persons one by one. Each person's rows go in as
// one (nested) transaction; whole persons are committed together a few times
// a second. It opens its own connection, so it can run on a worker thread.
// A stopped or failed run leaves both result tables empty.
class TimesheetRun
{
public:
    struct Result
    {
        int persons = 0;         // persons computed
        std::int64_t rows = 0;   // daily result rows written
        bool stopped = false;
    };

    explicit TimesheetRun(const ProgramSettings &settings);

    // Throws VeskError for a bad range (tables untouched) or a database error.
    Result run(TimesheetRequest request, Progress *progress = nullptr);

    // The range and the selection switch as the settings keep them for
    // the reports ("RapBaslangic", "RapBitis", "Secilenler").
    static void recordInSettings(ProgramSettings &settings, const TimesheetRequest &request);

private:
    QString m_dataFile;
    QString m_rootFile;
    PeriodTableNames m_names;
};
