#include "DefinitionsTestData.h"

namespace DefinitionsTestData {

qint64 addPerson(TempHome &home, double no, const QString &name)
{
    const QString table = Database::qualified(Location::Data, home.settings().tableNames.persons());
    home.db().exec(QStringLiteral("INSERT INTO %1 (\"NO\", \"ISIM\", \"SOYAD\") VALUES (?, ?, 'Veli')").arg(table),
                   {no, name});
    return home.db().scalar(QStringLiteral("SELECT max(\"KAYITNO\") FROM %1").arg(table)).toLongLong();
}

void addShift(TempHome &home, int no, const QString &start, const QString &end, int restDay, int secondRestDay,
              const QString &halfSaturdayStart, const QString &halfSaturdayEnd)
{
    auto time = [](const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t + QStringLiteral(":00")); };
    home.db().exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\", \"BasMesai\", \"BitMesai\", \"HHT\", \"Tatil1\", "
                                  "\"1/2CmtsBasMes\", \"1/2CmtsBitMes\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(Database::qualified(Location::Data, home.settings().tableNames.shifts())),
                   {no, QStringLiteral("Mesai %1").arg(no), time(start), time(end), restDay, secondRestDay,
                    time(halfSaturdayStart), time(halfSaturdayEnd)});
}

void select(TempHome &home, qint64 recordKey)
{
    home.db().exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\") VALUES (?)")
                       .arg(Database::qualified(Location::Root, QStringLiteral("PerSec"))),
                   {double(recordKey)});
}

int count(TempHome &home, const QString &sql, const QVariantList &bindings)
{
    return home.db().scalar(sql, bindings).toInt();
}

} // namespace DefinitionsTestData
