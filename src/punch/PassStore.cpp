#include "punch/PassStore.h"

#include "punch/OnlineLogStore.h"
#include "store/Database.h"
#include "store/SqlValue.h"

namespace {
// A statement that cannot even be prepared (a missing table) fails every
// time it is run, which is what the save result then reports.
QSqlQuery prepareOrInvalid(Database &db, const QString &sql)
{
    QSqlQuery q(db.connection());
    q.prepare(sql);
    return q;
}
// Passes of an unknown card or person go to the on-line log only.
bool isOfNobodyKnown(const PassDecision &d)
{
    return d.status == PassStatus::UnknownPerson || d.status == PassStatus::UnknownCard;
}
} // namespace

PassStore::PassStore(Database &db, const PeriodTableNames &names, OnlineLogStore &journal)
    : m_journal(journal)
{
    m_logRow = prepareOrInvalid(db, QStringLiteral("INSERT INTO %1 (\"LogZaman\", \"No\", \"CihazZaman\", \"Kapi\", "
                                                   "\"Durum\", \"Durum1\") VALUES (?, ?, ?, ?, ?, ?)")
                                        .arg(Database::qualified(Location::Root, names.onlineLog())));
    m_mealRow = prepareOrInvalid(db, QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"ZAMAN\", \"YEMEKHANE\", \"DURUM\") "
                                                    "VALUES (?, ?, ?, ?)")
                                         .arg(Database::qualified(Location::Data, names.cafeteriaPasses())));
    m_movementRow = prepareOrInvalid(
        db, QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"GIRIS\", \"MESAI\", \"ONAY\", \"YON\", \"DUZ\", \"TUR\", \"AKTAR\") "
                           "VALUES (?, ?, 0, 0, ?, 0, 0, 0)")
                .arg(Database::qualified(Location::Data, QStringLiteral("Kayitlar"))));
}

int PassStore::store(const PassDecision &d)
{
    const int result = storeLog(d, storePass(d));
    writeJournal(d, result);
    return result;
}

int PassStore::storePass(const PassDecision &d)
{
    const PassEvent &e = d.event;
    if (isOfNobodyKnown(d))
        return AllSaved;
    const Moment punchTime = e.eventTime.withoutSeconds();
    if (e.purpose == 1) {
        // The minute's row is the earlier pass; this one is in the on-line log.
        if (d.status == PassStatus::AlreadyPassed)
            return AllSaved;
        m_mealRow.bindValue(0, double(d.recordKey));
        m_mealRow.bindValue(1, SqlValue::dateTime(punchTime));
        m_mealRow.bindValue(2, e.device);
        m_mealRow.bindValue(3, d.storedStatus());
        if (!m_mealRow.exec())
            return MealFailed;
    } else if (e.purpose == 2) {
        m_movementRow.bindValue(0, double(d.recordKey));
        m_movementRow.bindValue(1, SqlValue::dateTime(punchTime));
        m_movementRow.bindValue(2, e.device);
        if (!m_movementRow.exec())
            return MovementFailed;
    }
    return AllSaved;
}

int PassStore::storeLog(const PassDecision &d, int passResult)
{
    const PassEvent &e = d.event;
    m_logRow.bindValue(0, SqlValue::dateTime(e.eventTime));
    m_logRow.bindValue(1, double(d.loggedPersonNumber()));
    m_logRow.bindValue(2, SqlValue::dateTime(e.eventTime));
    m_logRow.bindValue(3, e.device);
    m_logRow.bindValue(4, d.storedStatus());
    m_logRow.bindValue(5, d.unionFlag);
    return m_logRow.exec() ? passResult : passResult + LogFailed;
}

void PassStore::writeJournal(const PassDecision &d, int saveResult)
{
    if (isOfNobodyKnown(d))
        return;
    OnlineLogLine line;
    line.person = d.person;
    line.recordKey = d.recordKey;
    line.storedStatus = d.storedStatus();
    line.eventTime = d.event.eventTime;
    line.device = d.event.device;
    line.saveResult = saveResult;
    m_journal.write(line);
}
