#include "definitions/BulkShift.h"

#include "store/Database.h"
#include "store/SqlValue.h"

QList<BulkShift> BulkShift::load(Database &db, const PeriodTableNames &names)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"No\", \"Ad\", \"BasMesai\", \"BitMesai\", \"HHT\", \"Tatil1\", "
                                         "\"1/2CmtsBasMes\", \"1/2CmtsBitMes\" FROM %1 ORDER BY \"No\"")
                              .arg(Database::qualified(Location::Data, names.shifts())));
    QList<BulkShift> shifts;
    while (q.next()) {
        BulkShift s;
        s.no = SqlValue::toInt(q.value(0));
        s.name = SqlValue::toText(q.value(1));
        s.start = SqlValue::toSecondsOfDay(q.value(2));
        s.end = SqlValue::toSecondsOfDay(q.value(3));
        s.restDay = SqlValue::toInt(q.value(4));
        s.secondRestDay = SqlValue::toInt(q.value(5));
        s.halfSaturdayStart = SqlValue::toSecondsOfDay(q.value(6));
        s.halfSaturdayEnd = SqlValue::toSecondsOfDay(q.value(7));
        shifts.append(s);
    }
    return shifts;
}
