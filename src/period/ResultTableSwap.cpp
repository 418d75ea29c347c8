#include "period/ResultTableSwap.h"

#include "settings/PeriodTableNames.h"
#include "store/Database.h"
#include "store/TableSchemas.h"

namespace {
QString savedName(const QString &prefix, const QDate &month)
{
    return prefix + month.toString(QStringLiteral("yyyyMM"));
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

// `target` re-created empty with its layout, then every row of `source`.
void ResultTableSwap::replace(const QString &target, const QString &source, bool resultTable)
{
    const bool daily = target == m_daily || target == heldDailyName();
    const TableSchema &schema = daily ? TableSchemas::sonuc() : TableSchemas::topSonuc();
    m_db.deleteTable(Location::Data, target);
    m_db.createTable(Location::Data, target, resultTable ? schema : schema.withoutAutoIncrement());
    m_db.copyRows(Location::Data, source, Location::Data, target);
}

void ResultTableSwap::loadSavedMonth(const QDate &month, bool holdCurrent)
{
    Transaction transaction(m_db);
    if (holdCurrent) {
        replace(heldDailyName(), m_daily, false);
        replace(heldTotalsName(), m_totals, false);
    }
    replace(m_daily, savedName(QStringLiteral("Sc"), month), true);
    replace(m_totals, savedName(QStringLiteral("Tm"), month), true);
    transaction.commit();
}

bool ResultTableSwap::restoreHeld()
{
    if (!m_db.tableExists(Location::Data, heldDailyName()) || !m_db.tableExists(Location::Data, heldTotalsName()))
        return false;
    Transaction transaction(m_db);
    replace(m_daily, heldDailyName(), true);
    replace(m_totals, heldTotalsName(), true);
    m_db.deleteTable(Location::Data, heldDailyName());
    m_db.deleteTable(Location::Data, heldTotalsName());
    transaction.commit();
    return true;
}
