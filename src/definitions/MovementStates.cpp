#include "definitions/MovementStates.h"

#include "common/VeskError.h"
#include "store/Database.h"
#include "store/SqlValue.h"

int MovementStates::toggled(int current, int bit)
{
    const int cleared = current & ~All;
    return (current & bit) ? cleared : cleared | bit;
}

MovementStates::MovementStates(Database &db, PeriodTableNames names)
    : m_db(db)
    , m_names(std::move(names))
{
}

int MovementStates::toggle(qint64 recordKey, Moment record, Moment other, int bit)
{
    const QString table = Database::qualified(Location::Data, m_names.movements());
    Transaction t(m_db);
    const QVariant current = m_db.scalar(
        QStringLiteral("SELECT \"ONAY\" FROM %1 WHERE \"KAYITNO\" = ? AND \"GIRIS\" = ?").arg(table),
        {double(recordKey), SqlValue::dateTime(record)});
    if (!current.isValid())
        throw VeskError(QStringLiteral("Hareket kaydı bulunamadı; tabloyu yenileyip tekrar deneyin."));
    const int value = toggled(SqlValue::toInt(current), bit);
    const QString update = QStringLiteral("UPDATE %1 SET \"ONAY\" = ? WHERE \"KAYITNO\" = ? AND \"GIRIS\" = ?").arg(table);
    m_db.exec(update, {value, double(recordKey), SqlValue::dateTime(record)});
    if (!other.isEmpty())
        m_db.exec(update, {value, double(recordKey), SqlValue::dateTime(other)});
    t.commit();
    return value;
}
