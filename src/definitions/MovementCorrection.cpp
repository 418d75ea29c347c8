#include "definitions/MovementCorrection.h"

#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "store/Database.h"
#include "store/SqlValue.h"

MovementCorrection::MovementCorrection(Database &db, PeriodTableNames names)
    : m_db(db)
    , m_names(std::move(names))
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
        throw VeskError(QStringLiteral("Bu personelin %1 zamanında zaten bir hareketi var.")
                            .arg(TurkishLocale::formatDate(newTime) + QLatin1Char(' ') + TurkishLocale::formatTime(newTime)));
    if (oldTime.isEmpty()) {
        m_db.exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"GIRIS\", \"MESAI\", \"ONAY\", \"YON\", \"DUZ\", \"TUR\", "
                                 "\"AKTAR\") VALUES (?, ?, 0, 0, 0, ?, 0, 0)")
                      .arg(table),
                  {double(recordKey), SqlValue::dateTime(newTime), HandEntered});
    } else {
        m_db.exec(QStringLiteral("UPDATE %1 SET \"GIRIS\" = ?, \"DUZ\" = ? WHERE \"KAYITNO\" = ? AND \"GIRIS\" = ?").arg(table),
                  {SqlValue::dateTime(newTime), HandEntered, double(recordKey), SqlValue::dateTime(oldTime)});
    }
    t.commit();
}
