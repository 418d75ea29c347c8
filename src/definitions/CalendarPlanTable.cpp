#include "definitions/CalendarPlanTable.h"

#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSqlQuery>

namespace {
QString table(const char *name)
{
    return Database::qualified(Location::Data, QString::fromLatin1(name));
}
} // namespace

CalendarPlanTable::CalendarPlanTable(Database &db)
    : m_db(db)
{
}

QList<CalendarPlanTable::Shift> CalendarPlanTable::shifts(const QString &shiftsTable)
{
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT \"No\", \"Ad\" FROM %1 ORDER BY \"No\"")
                                .arg(Database::qualified(Location::Data, shiftsTable)));
    QList<Shift> list;
    while (q.next())
        list.append({SqlValue::toInt(q.value(0)), SqlValue::toText(q.value(1))});
    return list;
}

QList<CalendarPlanTable::Day> CalendarPlanTable::days(int calendarNo, int year)
{
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT \"Gun\", \"Tip\", \"Grup\" FROM %1 WHERE \"No\" = ? AND \"Gun\" "
                                           "BETWEEN ? AND ? ORDER BY \"Gun\"")
                                .arg(table("Takgun")),
                            {calendarNo, SqlValue::date(QDate(year, 1, 1)), SqlValue::date(QDate(year, 12, 31))});
    QList<Day> list;
    while (q.next())
        list.append({SqlValue::toDate(q.value(0)), SqlValue::toInt(q.value(1)), SqlValue::toInt(q.value(2))});
    return list;
}

void CalendarPlanTable::apply(int calendarNo, const QList<QDate> &days, const Entry &entry)
{
    const QString plan = table("Takgun");
    Transaction tx(m_db);
    for (const QDate &d : days) {
        const QVariant day = SqlValue::date(d);
        if (entry.kind == Entry::Kind::Clear) {
            m_db.exec(QStringLiteral("DELETE FROM %1 WHERE \"No\" = ? AND \"Gun\" = ?").arg(plan), {calendarNo, day});
            continue;
        }
        const bool exists =
            m_db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"No\" = ? AND \"Gun\" = ?").arg(plan),
                        {calendarNo, day})
                .toInt()
            > 0;
        if (!exists)
            m_db.exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Gun\", \"Tip\", \"Grup\") VALUES (?, ?, 1, 0)").arg(plan),
                      {calendarNo, day});
        switch (entry.kind) {
        case Entry::Kind::ContractualHoliday:
        case Entry::Kind::WeeklyRestDay:
            m_db.exec(QStringLiteral("UPDATE %1 SET \"Tip\" = ? WHERE \"No\" = ? AND \"Gun\" = ?").arg(plan),
                      {entry.kind == Entry::Kind::ContractualHoliday ? 2 : 3, calendarNo, day});
            break;
        case Entry::Kind::Shift:
            m_db.exec(QStringLiteral("UPDATE %1 SET \"Grup\" = ? WHERE \"No\" = ? AND \"Gun\" = ?").arg(plan),
                      {entry.shiftNo, calendarNo, day});
            break;
        case Entry::Kind::Clear:
            break;
        }
    }
    tx.commit();
}

void CalendarPlanTable::deleteCalendar(int calendarNo, const QString &personsTable)
{
    Transaction tx(m_db);
    m_db.exec(QStringLiteral("DELETE FROM %1 WHERE \"No\" = ?").arg(table("Takgun")), {calendarNo});
    m_db.exec(QStringLiteral("UPDATE %1 SET \"CALISMA\" = 0 WHERE \"CALISMA\" = ?")
                  .arg(Database::qualified(Location::Data, personsTable)),
              {calendarNo});
    m_db.exec(QStringLiteral("DELETE FROM %1 WHERE \"No\" = ?").arg(table("Takvim")), {calendarNo});
    tx.commit();
}
