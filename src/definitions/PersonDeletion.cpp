#include "definitions/PersonDeletion.h"

#include "store/Database.h"

namespace PersonDeletion {

QString question()
{
    return QStringLiteral("Bu personele ait tüm bilgiler silmeyi seçtiniz!!!\nHareket, izin ve tanım bilgilerinin geri "
                          "dönülemez olarak silinmesini onaylıyor musunuz?");
}

void remove(Database &db, const PeriodTableNames &names, qint64 recordKey)
{
    const QList<QPair<Location, QString>> owned = {
        {Location::Data, names.movements()},        {Location::Data, names.underground()},
        {Location::Data, names.leaveRecords()},     {Location::Data, QStringLiteral("Ekucret")},
        {Location::Data, QStringLiteral("Kredi")},  {Location::Root, QStringLiteral("PerSec")},
        {Location::Data, names.persons()},
    };
    Transaction t(db);
    for (const auto &[location, table] : owned)
        db.exec(QStringLiteral("DELETE FROM %1 WHERE \"KAYITNO\" = ?").arg(Database::qualified(location, table)),
                {double(recordKey)});
    t.commit();
}

} // namespace PersonDeletion
