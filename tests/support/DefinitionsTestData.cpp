#include "support/DefinitionsTestData.h"

#include "store/Database.h"
#include "support/TempHome.h"

namespace DefinitionsTestData {

void addPerson(TempHome &home, double no, const QString &isim, const QString &soyad, int departman,
               const QString &sicilNo)
{
    home.db().exec(QStringLiteral("INSERT INTO %1 (\"NO\", \"ISIM\", \"SOYAD\", \"DEPARTMAN\", \"SICILNO\", \"MESAI1\") "
                                  "VALUES (?, ?, ?, ?, ?, 1)")
                       .arg(Database::qualified(Location::Data, home.settings().tableNames.persons())),
                   {no, isim, soyad, departman, sicilNo});
}

void addSite(TempHome &home)
{
    Database &db = home.db();
    db.exec(QStringLiteral("INSERT INTO \"Departman\" (\"No\", \"Ad\") VALUES (1, 'ÜRETİM'), (2, 'İDARİ')"));
    db.exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\", \"BasMesai\", \"BitMesai\") VALUES "
                           "(1, 'GÜNDÜZ', '08:00:00', '17:00:00'), (2, 'GECE', '00:00:00', '08:00:00'), "
                           "(3, 'Ali''nin %50 vardiyası', '09:00:00', '18:00:00')")
                .arg(Database::qualified(Location::Data, home.settings().tableNames.shifts())));
    addPerson(home, 101, QStringLiteral("ALİ"), QStringLiteral("VELİ"), 1, QStringLiteral("S101"));
    addPerson(home, 102, QStringLiteral("AYŞE"), QStringLiteral("KAYA"), 2, QStringLiteral("S102"));
    addPerson(home, 103, QStringLiteral("CAN"), QStringLiteral("O'NEIL"), 1, QStringLiteral("S103"));
    addPerson(home, 104, QStringLiteral("IŞIK"), QStringLiteral("%YÜZDE"), 2, QStringLiteral("S104"));
}

int count(TempHome &home, const QString &table)
{
    return home.db().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
}

} // namespace DefinitionsTestData
