#include "period/ResultTableSwap.h"

#include "common/VeskError.h"
#include "settings/PeriodTableNames.h"
#include "store/Database.h"
#include "store/RunLock.h"
#include "store/TableSchemas.h"

namespace {
// As long as a timesheet run waits for its own lock.
constexpr int SwapLockWaitMilliseconds = 1000;

QString savedName(const QString &prefix, const QDate &month)
{
    return prefix + month.toString(QStringLiteral("yyyyMM"));
}

QString monthText(const QDate &month)
{
    return month.toString(QStringLiteral("yyyy-MM"));
}

// The run's lock on the result tables, or a refusal naming why.
void acquire(RunLock &lock)
{
    if (!lock.tryAcquire(SwapLockWaitMilliseconds))
        throw VeskError(QStringLiteral("Puantaj hesaplanırken dönem değiştirilemez: sonuç tabloları şu an yazılıyor. "
                                       "Hesaplama bitince yeniden deneyin."));
}
} // namespace

ResultTableSwap::ResultTableSwap(Database &db, const PeriodTableNames &names)
    : m_db(db)
    , m_daily(names.dailyResults())
    , m_totals(names.totalResults())
{
}

bool ResultTableSwap::hasSavedMonth(const QDate &month)
{
    return m_db.tableExists(Location::Data, savedName(QStringLiteral("Sc"), month))
        && m_db.tableExists(Location::Data, savedName(QStringLiteral("Tm"), month));
}

bool ResultTableSwap::holdsCurrentAside()
{
    return m_db.tableExists(Location::Data, heldDailyName()) || m_db.tableExists(Location::Data, heldTotalsName());
}

QDate ResultTableSwap::openMonth()
{
    if (!m_db.tableExists(Location::Data, openMonthTableName()))
        return {};
    const QString text =
        m_db.scalar(QStringLiteral("SELECT \"Ay\" FROM %1").arg(Database::qualified(Location::Data, openMonthTableName())))
            .toString();
    return QDate::fromString(text + QStringLiteral("-01"), Qt::ISODate);
}

// `target` re-created empty with its layout, then every row of `source`.
void ResultTableSwap::replace(const QString &target, const QString &source, bool resultTable)
{
    const bool daily = target == m_daily || target == heldDailyName();
    const TableSchema &schema = daily ? TableSchemas::sonuc() : TableSchemas::topSonuc();
    m_db.deleteTable(Location::Data, target);
    m_db.createTable(Location::Data, target, resultTable ? schema : schema.withoutAutoIncrement());
    m_db.copyRows(Location::Data, source, Location::Data, target);
}

void ResultTableSwap::noteOpenMonth(const QDate &month)
{
    const QString table = Database::qualified(Location::Data, openMonthTableName());
    m_db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
    m_db.exec(QStringLiteral("CREATE TABLE %1 (\"Ay\" TEXT NOT NULL)").arg(table));
    m_db.exec(QStringLiteral("INSERT INTO %1 (\"Ay\") VALUES (?)").arg(table), {monthText(month)});
}

bool ResultTableSwap::openSavedMonth(const QDate &month)
{
    RunLock lock(m_db.dataFile(), m_daily);
    acquire(lock);
    const bool saved = hasSavedMonth(month);
    Transaction transaction(m_db);
    // Only the first switch away from the current data keeps its results;
    // later switches find them kept and leave them alone.
    if (!holdsCurrentAside()) {
        replace(heldDailyName(), m_daily, false);
        replace(heldTotalsName(), m_totals, false);
    }
    noteOpenMonth(month);
    if (saved) {
        replace(m_daily, savedName(QStringLiteral("Sc"), month), true);
        replace(m_totals, savedName(QStringLiteral("Tm"), month), true);
    }
    transaction.commit();
    return saved;
}

bool ResultTableSwap::restoreHeld()
{
    RunLock lock(m_db.dataFile(), m_daily);
    acquire(lock);
    if (!m_db.tableExists(Location::Data, heldDailyName()) || !m_db.tableExists(Location::Data, heldTotalsName()))
        return false;
    Transaction transaction(m_db);
    replace(m_daily, heldDailyName(), true);
    replace(m_totals, heldTotalsName(), true);
    m_db.deleteTable(Location::Data, heldDailyName());
    m_db.deleteTable(Location::Data, heldTotalsName());
    m_db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(Database::qualified(Location::Data, openMonthTableName())));
    transaction.commit();
    return true;
}

QString ResultTableSwap::runRefusal(bool archive)
{
    const bool held = holdsCurrentAside();
    if (held && !archive) {
        const QDate month = openMonth();
        const QString which = month.isValid()
            ? QStringLiteral("devredilmiş %1 ayının").arg(monthText(month))
            : QStringLiteral("devredilmiş bir ayın");
        return QStringLiteral("Sonuç tablolarında %1 sonuçları açık; güncel sonuçlar bir kenarda saklı. Güncel puantaj "
                              "şimdi hesaplanırsa o ayın sonuçlarının yerine yazılır ve güncele dönüşte kaybolur. Önce "
                              "güncel bilgilere dönün (\"vesk-cli period --current\" ya da programı yeniden açın), "
                              "sonra puantajı yeniden başlatın.")
            .arg(which);
    }
    if (!held && archive)
        return QStringLiteral("Sonuç tablolarında güncel sonuçlar var (güncel bilgilere başka bir oturumda dönülmüş); "
                              "devredilmiş ayın puantajı onların yerine yazılırdı. Dönem listesinden ayı yeniden seçin, "
                              "sonra puantajı yeniden başlatın.");
    return {};
}
