#include "timesheet/TimesheetRun.h"

#include "settings/ProgramSettings.h"
#include "common/Progress.h"
#include "common/VeskError.h"
#include "store/Database.h"
#include "timesheet/PersonComputation.h"
#include "timesheet/ResultTableWriter.h"
#include "timesheet/TimesheetLoader.h"

#include <QElapsedTimer>

#include <memory>

namespace {
// Persons are committed together until this much time has passed, so the
// cost of syncing the file is paid a few times a second instead of once per
// person, and other workstations still get the tables between batches.
constexpr qint64 BatchMilliseconds = 250;
} // namespace

TimesheetRun::TimesheetRun(const ProgramSettings &settings)
    : m_dataFile(settings.dataFile())
    , m_rootFile(settings.rootFile())
    , m_names(settings.tableNames)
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
    {
        Transaction tx(db);
        ResultTableWriter::recreate(db, request.dailyTable, request.totalsTable);
        tx.commit();
    }
    Result result;
    try {
        TimesheetLoader loader(db, m_names, start, end);
        const RunInputs inputs = loader.loadRunInputs();
        const std::vector<std::int64_t> keys = loader.personKeys(request.selectedOnly);
        auto writer = std::make_unique<ResultTableWriter>(db, request.dailyTable, request.totalsTable);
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
                // Each person is its own (nested) transaction: all its rows
                // or none of them.
                Transaction personTx(db);
                PersonComputation computation(inputs, *person);
                if (computation.run(start, end, *writer, cancelled)) {
                    personTx.commit();
                    ++result.persons;
                } else {
                    result.stopped = true;
                }
            }
            if (!result.stopped && batchAge.elapsed() >= BatchMilliseconds) {
                batch->commit();
                batch = std::make_unique<Transaction>(db);
                batchAge.restart();
            }
            if (progress)
                progress->setPercent(int((i + 1) * 100 / keys.size()));
        }
        if (!result.stopped)
            batch->commit();
        batch.reset();
        result.rows = writer->dailyRows();
        writer.reset();
        if (result.stopped) {
            Transaction tx(db);
            ResultTableWriter::recreate(db, request.dailyTable, request.totalsTable);
            tx.commit();
            result.rows = 0;
            result.persons = 0;
        }
    } catch (...) {
        // The result tables hold one whole run or nothing.
        try {
            ResultTableWriter::recreate(db, request.dailyTable, request.totalsTable);
        } catch (...) {
        }
        throw;
    }
    if (progress)
        progress->setPercent(0);
    return result;
}
