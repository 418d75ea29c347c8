#include "definitions/MovementStates.h"

#include "common/VeskError.h"
#include "store/AuditTrail.h"
#include "store/Database.h"
#include "store/SqlValue.h"

int MovementStates::toggled(int current, int bit)
{
    const int cleared = current & ~All;
    return (current & bit) ? cleared : cleared | bit;
}

QString MovementStates::commandName(int bit)
{
    switch (bit) {
    case Approved:
        return QStringLiteral("F5 Fazla Mesai Onayla");
    case Cancelled:
        return QStringLiteral("F6 Fazla Mesai İptal");
    case Balancing:
        return QStringLiteral("F4 Denkleştirme Çalışması Yap");
    }
    return QStringLiteral("Hareket durumu");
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
    // One row for the pair: the command changed both records together.
    QVariantMap key{{QStringLiteral("KAYITNO"), recordKey}, {QStringLiteral("GIRIS"), SqlValue::dateTime(record)}};
    if (!other.isEmpty())
        key.insert(QStringLiteral("GIRIS2"), SqlValue::dateTime(other));
    AuditTrail::record(m_db, {m_names.movements(), AuditTrail::keyText(key), recordKey, record.date(),
                              AuditChange::Action::Change, {{QStringLiteral("ONAY"), SqlValue::toInt(current)}},
                              {{QStringLiteral("ONAY"), value}}, commandName(bit)});
    t.commit();
    return value;
}
