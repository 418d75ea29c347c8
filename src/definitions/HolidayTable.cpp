#include "definitions/HolidayTable.h"

#include "store/Database.h"
#include "store/SqlValue.h"

HolidayTable::HolidayTable(Database &db)
    : m_db(db)
{
}

QList<TurkishHolidays::Day> HolidayTable::addYear(int year)
{
    const QString table = Database::qualified(Location::Data, QStringLiteral("Tatil"));
    QList<TurkishHolidays::Day> added;
    Transaction tx(m_db);
    for (const TurkishHolidays::Day &d : TurkishHolidays::ofYear(year)) {
        const QVariant day = SqlValue::date(d.date);
        if (m_db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"ResTatil\" = ?").arg(table), {day}).toInt() > 0)
            continue;
        m_db.exec(QStringLiteral("INSERT INTO %1 (\"ResTatil\", \"Tip\", \"Aciklama\") VALUES (?, ?, ?)").arg(table),
                  {day, d.tip, SqlValue::text(d.text, 25)});
        added.append(d);
    }
    tx.commit();
    return added;
}
