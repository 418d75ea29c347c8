#include "timesheet/TimesheetRun.h"

#include "settings/ProgramSettings.h"
#include "common/Progress.h"
#include "common/VeskError.h"
#include "period/ResultTableSwap.h"
#include "store/Database.h"
#include "timesheet/PersonComputation.h"
#include "store/RunLock.h"
#include "store/StagedTable.h"
#include "store/TableSchemas.h"
#include "timesheet/ResultTableWriter.h"
#include "timesheet/TimesheetRunBusy.h"
#include "timesheet/TimesheetLoader.h"

#include <QElapsedTimer>

#include <memory>

namespace {
// Whole persons are committed together until this much time has passed, so
// the cost of syncing the file is paid a few times a second instead of once
// per person, and other workstations still get the tables between batches.
constexpr qint64 RunBatchMilliseconds = 250;
// Two runs started at the same moment settle who goes first within this
// time; the later one is then refused.
constexpr int RunLockWaitMilliseconds = 1000;
} // namespace

TimesheetRun::TimesheetRun(const ProgramSettings &settings)
    : m_dataFile(settings.dataFile())
    , m_rootFile(settings.rootFile())
    , m_names(settings.tableNames)
    , m_archive(settings.isArchive())
{
}

void TimesheetRun::recordInSettings(ProgramSettings &settings, const TimesheetRequest &request)
{
    settings.rapBaslangic = Moment::fromDate(request.from);
    settings.rapBitis = Moment::fromDate(request.to);
    settings.secilenler = request.selectedOnly;
}

TimesheetRun::Result TimesheetRun::run(TimesheetRequest request, Progress *progress)
{
    const QString error = request.rangeError();
    if (!error.isEmpty())
        throw VeskError(error);
    if (request.dailyTable.isEmpty())
        request.dailyTable = m_names.dailyResults();
    if (request.totalsTable.isEmpty())
        request.totalsTable = m_names.totalResults();
    const std::int64_t start = Moment::fromDate(request.from).dayNumber();
    const std::int64_t end = Moment::fromDate(request.to).dayNumber();
    const auto cancelled = [progress] { return progress && progress->isCancelled(); };

    Database db(m_dataFile, m_rootFile);
    // The daily table names the pair; the lock is held until the tables
    // are in place.
    RunLock lock(m_dataFile, request.dailyTable);
    if (!lock.tryAcquire(RunLockWaitMilliseconds))
        throw TimesheetRunBusy();
    if (request.dailyTable == m_names.dailyResults()) {
        const QString refusal = ResultTableSwap(db, m_names).runRefusal(m_archive);
        if (!refusal.isEmpty())
            throw VeskError(refusal);
    }
    Result result;
    {
        StagedTable daily(db, request.dailyTable, TableSchemas::sonuc());
        StagedTable totals(db, request.totalsTable, TableSchemas::topSonuc());
        TimesheetLoader loader(db, m_names, start, end);
        const RunInputs inputs = loader.loadRunInputs();
        const std::vector<std::int64_t> keys = loader.personKeys(request.selectedOnly);
        auto writer = std::make_unique<ResultTableWriter>(db, daily.qualifiedName(), totals.qualifiedName());
        auto batch = std::make_unique<Transaction>(db);
        QElapsedTimer batchAge;
        batchAge.start();
        for (std::size_t i = 0; i < keys.size() && !result.stopped; ++i) {
            if (cancelled()) {
                result.stopped = true;
                break;
            }
            const std::optional<PersonInputs> person = loader.loadPerson(keys[i]);
            if (person) {
                if (progress)
                    progress->setText(person->person.adSoyad());
                PersonComputation computation(inputs, *person);
                if (computation.run(start, end, *writer, cancelled))
                    ++result.persons;
                else
                    result.stopped = true;
            }
            if (!result.stopped && batchAge.elapsed() >= RunBatchMilliseconds) {
                batch->commit();
                batch = std::make_unique<Transaction>(db);
                batchAge.restart();
            }
            if (progress)
                progress->setPercent(int((i + 1) * 100 / keys.size()));
        }
        batch->commit();
        batch.reset();
        result.rows = writer->dailyRows();
        writer.reset();

        Transaction swap(db);
        if (result.stopped) {
            // A stopped run leaves no results at all.
            ResultTableWriter::recreate(db, request.dailyTable, request.totalsTable);
            result.rows = 0;
            result.persons = 0;
        } else {
            totals.publish();
            daily.publish();
        }
        swap.commit();
    }
    if (progress)
        progress->setPercent(0);
    return result;
}
