#include "reports/ScratchResults.h"

#include "common/VeskError.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"
#include "store/RunLock.h"
#include "store/StagedTable.h"
#include "timesheet/TimesheetRun.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>

namespace {
constexpr int SuffixLength = 16;

QString lockName(const QString &suffix)
{
    return QStringLiteral("rapor_") + suffix;
}

// Every table name a scratch pair with this suffix may leave behind.
QStringList tablesOf(const QString &suffix)
{
    const QString daily = ScratchResults::dailyPrefix() + suffix;
    const QString totals = ScratchResults::totalsPrefix() + suffix;
    return {daily, totals, StagedTable::workName(daily), StagedTable::workName(totals)};
}
} // namespace

ScratchResults::ScratchResults(Database &db, const ProgramSettings &settings)
    : m_db(db)
    , m_settings(settings)
    , m_suffix(QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), SuffixLength, 16, QLatin1Char('0')))
    , m_daily(dailyPrefix() + m_suffix)
    , m_totals(totalsPrefix() + m_suffix)
{
    sweepLeftovers();
    m_lock = std::make_unique<RunLock>(m_db.dataFile(), lockName(m_suffix));
    if (!m_lock->tryAcquire(0))
        throw VeskError(QStringLiteral("Geçici sonuç tabloları ayrılamadı; raporu yeniden hazırlayın."));
}

ScratchResults::~ScratchResults()
{
    try {
        dropTables(m_suffix);
    } catch (...) {
        // Swept by the next scratch run once this lock is gone.
    }
    const QString path = m_lock->filePath();
    m_lock.reset();
    QFile::remove(path);
}

bool ScratchResults::compute(const QDate &from, const QDate &to, bool selectedOnly, Progress *progress)
{
    TimesheetRequest request;
    request.from = from;
    request.to = to;
    request.selectedOnly = selectedOnly;
    request.dailyTable = m_daily;
    request.totalsTable = m_totals;
    // The run is told nothing about the settings, so the report period
    // ("RapBaslangic", "RapBitis") stays that of the last real run.
    const TimesheetRun::Result result = TimesheetRun(m_settings).run(request, progress);
    // The run's own lock file is as private as the tables.
    QFile::remove(RunLock(m_db.dataFile(), m_daily).filePath());
    return !result.stopped;
}

void ScratchResults::dropTables(const QString &suffix)
{
    Transaction t(m_db);
    for (const QString &table : tablesOf(suffix))
        m_db.deleteTable(Location::Data, table);
    t.commit();
}

void ScratchResults::sweepLeftovers()
{
    const QString any(SuffixLength, QLatin1Char('?'));
    QSet<QString> suffixes;
    for (const QString &prefix : {dailyPrefix(), totalsPrefix()}) {
        for (const QString &name : m_db.listTables(Location::Data, prefix + any))
            suffixes.insert(name.right(SuffixLength).toLower());
        for (const QString &name : m_db.listTables(Location::Data, StagedTable::workName(prefix) + any))
            suffixes.insert(name.right(SuffixLength).toLower());
    }
    for (const QString &suffix : suffixes) {
        RunLock owner(m_db.dataFile(), lockName(suffix));
        if (!owner.tryAcquire(0))
            continue; // still being used
        dropTables(suffix);
        const QString path = owner.filePath();
        owner.release();
        QFile::remove(path);
        QFile::remove(RunLock(m_db.dataFile(), dailyPrefix() + suffix).filePath());
    }
    // A run killed after its tables were dropped leaves its lock files alone.
    RunLock::sweepUnheld(m_db.dataFile(), lockName({}));
    RunLock::sweepUnheld(m_db.dataFile(), dailyPrefix());
}
