#include "definitions/MovementCorrection.h"

#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "store/AuditTrail.h"
#include "store/Database.h"
#include "store/TableSchemas.h"
#include "store/SqlValue.h"

#include <QSqlRecord>

namespace {

QString shown(Moment time)
{
    return TurkishLocale::formatDate(time) + QLatin1Char(' ') + TurkishLocale::formatTime(time);
}

QString rowText(qint64 recordKey, Moment time)
{
    return AuditTrail::keyText({{QStringLiteral("KAYITNO"), recordKey},
                                {QStringLiteral("GIRIS"), SqlValue::dateTime(time)}});
}

} // namespace

MovementCorrection::MovementCorrection(Database &db, PeriodTableNames names, QString command)
    : m_db(db)
    , m_names(std::move(names))
    , m_command(std::move(command))
{
}

void MovementCorrection::post(qint64 recordKey, Moment oldTime, Moment newTime)
{
    if (newTime.isEmpty())
        throw VeskError(QStringLiteral("Saat girilmedi. Zamanı gg.aa.yyyy ss:dd biçiminde giriniz."));
    if (!oldTime.isEmpty() && oldTime == newTime)
        return;
    const QString table = Database::qualified(Location::Data, m_names.movements());
    Transaction t(m_db);
    const int taken = m_db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"KAYITNO\" = ? AND \"GIRIS\" = ?").arg(table),
                                  {double(recordKey), SqlValue::dateTime(newTime)})
                          .toInt();
    if (taken > 0)
        throw VeskError(QStringLiteral("Bu personelin %1 zamanında zaten bir hareketi var.").arg(shown(newTime)));
    AuditChange change{m_names.movements(), rowText(recordKey, newTime), recordKey, newTime.date(),
                       AuditChange::Action::Add, {}, {}, m_command};
    if (oldTime.isEmpty()) {
        m_db.exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"GIRIS\", \"MESAI\", \"ONAY\", \"YON\", \"DUZ\", \"TUR\", "
                                 "\"AKTAR\") VALUES (?, ?, 0, 0, 0, ?, 0, 0)")
                      .arg(table),
                  {double(recordKey), SqlValue::dateTime(newTime), HandEntered});
        change.after = {{QStringLiteral("GIRIS"), SqlValue::dateTime(newTime)}, {QStringLiteral("DUZ"), HandEntered}};
    } else {
        const QVariant oldMark = m_db.scalar(
            QStringLiteral("SELECT \"DUZ\" FROM %1 WHERE \"KAYITNO\" = ? AND \"GIRIS\" = ?").arg(table),
            {double(recordKey), SqlValue::dateTime(oldTime)});
        if (!oldMark.isValid())
            throw VeskError(QStringLiteral("%1 zamanlı hareket bulunamadı; tabloyu yenileyip tekrar deneyin.").arg(shown(oldTime)));
        m_db.exec(QStringLiteral("UPDATE %1 SET \"GIRIS\" = ?, \"DUZ\" = ? WHERE \"KAYITNO\" = ? AND \"GIRIS\" = ?").arg(table),
                  {SqlValue::dateTime(newTime), HandEntered, double(recordKey), SqlValue::dateTime(oldTime)});
        change.action = AuditChange::Action::Change;
        change.row = rowText(recordKey, oldTime);
        change.before = {{QStringLiteral("GIRIS"), SqlValue::dateTime(oldTime)}, {QStringLiteral("DUZ"), SqlValue::toInt(oldMark)}};
        change.after = {{QStringLiteral("GIRIS"), SqlValue::dateTime(newTime)}, {QStringLiteral("DUZ"), HandEntered}};
    }
    AuditTrail::record(m_db, change);
    t.commit();
}

void MovementCorrection::remove(qint64 recordKey, Moment time)
{
    const QString table = Database::qualified(Location::Data, m_names.movements());
    Transaction t(m_db);
    QSqlQuery old = m_db.exec(QStringLiteral("SELECT * FROM %1 WHERE \"KAYITNO\" = ? AND \"GIRIS\" = ?").arg(table),
                              {double(recordKey), SqlValue::dateTime(time)});
    if (!old.next())
        throw VeskError(QStringLiteral("Bu personelin %1 zamanlı bir hareketi yok.").arg(shown(time)));
    AuditChange change{m_names.movements(), rowText(recordKey, time), recordKey, time.date(),
                       AuditChange::Action::Delete, {}, {}, m_command};
    const QSqlRecord fields = old.record();
    for (int i = 0; i < fields.count(); ++i) {
        // The declared names (the server gives them folded).
        const FieldDef *declared = TableSchemas::kayitlar().field(fields.fieldName(i));
        change.before.insert(declared ? declared->name : fields.fieldName(i), fields.value(i));
    }
    old.finish();
    m_db.exec(QStringLiteral("DELETE FROM %1 WHERE \"KAYITNO\" = ? AND \"GIRIS\" = ?").arg(table),
              {double(recordKey), SqlValue::dateTime(time)});
    AuditTrail::record(m_db, change);
    t.commit();
}
