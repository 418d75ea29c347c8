#include "definitions/PersonPasses.h"

#include "definitions/MovementDuration.h"
#include "store/Database.h"
#include "store/SqlValue.h"

namespace {
constexpr int StayCheckOption = 0x40;
}

int PersonPasses::duration(qsizetype i) const
{
    if (i <= 0 || i >= movements.size())
        return 0;
    return MovementDuration::between(movements.at(i - 1).time, movements.at(i).time);
}

bool PersonPasses::outsideLimits(int hhmm) const
{
    return checksStay && (hhmm > stayMax || hhmm < stayMin);
}

PersonPasses PersonPasses::load(Database &db, const PeriodTableNames &names, qint64 recordKey)
{
    PersonPasses p;
    QSqlQuery s = db.exec(QStringLiteral("SELECT a.\"Secenekler\", a.\"IcerdeMin\", a.\"IcerdeMax\" FROM %1 p "
                                         "JOIN %2 a ON a.\"No\" = p.\"AYAR\" WHERE p.\"KAYITNO\" = ?")
                              .arg(Database::qualified(Location::Data, names.persons()),
                                   Database::qualified(Location::Data, QStringLiteral("Ayarlar"))),
                          {recordKey});
    if (s.next()) {
        p.checksStay = (SqlValue::toInt(s.value(0)) & StayCheckOption) != 0;
        p.stayMin = MovementDuration::ofTimeOfDay(SqlValue::toMoment(s.value(1)));
        p.stayMax = MovementDuration::ofTimeOfDay(SqlValue::toMoment(s.value(2)));
    }
    QSqlQuery m = db.exec(QStringLiteral("SELECT \"GIRIS\", \"ONAY\", \"DUZ\", \"MESAI\" FROM %1 WHERE \"KAYITNO\" = ? "
                                         "ORDER BY \"GIRIS\"")
                              .arg(Database::qualified(Location::Data, names.movements())),
                          {double(recordKey)});
    while (m.next())
        p.movements.append({SqlValue::toMoment(m.value(0)), SqlValue::toInt(m.value(1)), SqlValue::toInt(m.value(2)),
                            SqlValue::toInt(m.value(3))});
    QSqlQuery l = db.exec(QStringLiteral("SELECT \"BAS\", \"SON\", \"IZIN\", \"NEDEN\" FROM %1 WHERE \"KAYITNO\" = ? "
                                         "ORDER BY \"BAS\", \"SON\"")
                              .arg(Database::qualified(Location::Data, names.leaveRecords())),
                          {double(recordKey)});
    while (l.next())
        p.leaves.append({SqlValue::toMoment(l.value(0)), SqlValue::toMoment(l.value(1)), SqlValue::toInt(l.value(2)),
                            l.value(3).toString()});
    return p;
}
