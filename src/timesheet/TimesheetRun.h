#pragma once

#include "settings/PeriodTableNames.h"
#include "timesheet/TimesheetRequest.h"

#include <QString>

#include <cstdint>

class Progress;
struct ProgramSettings;

// A timesheet run over the open period. Only one run at a time fills a pair
// of result tables, whichever workstation or process starts it; a second one
// is refused (TimesheetRunBusy). The rows are built in work tables beside
// the result tables, where no reader looks, and replace both result tables
// in one transaction at the end, so the tables always hold one whole run:
// the previous one until the new one is complete. A stopped run leaves both
// tables empty; a failed or killed run leaves them as they were. It opens
// its own connection, so it can run on a worker thread.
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

    // Throws VeskError for a bad range (tables untouched), a database error
    // or result tables that belong to the other side of a period switch,
    // TimesheetRunBusy while another run fills the same tables.
    Result run(TimesheetRequest request, Progress *progress = nullptr);

    // The range and the selection switch as the settings keep them for
    // the reports ("RapBaslangic", "RapBitis", "Secilenler").
    static void recordInSettings(ProgramSettings &settings, const TimesheetRequest &request);

private:
    QString m_dataFile;
    QString m_rootFile;
    PeriodTableNames m_names;
    bool m_archive = false;
};
