#include "definitions/PunchPairPlan.h"

#include "store/Database.h"
#include "store/SqlValue.h"

namespace {
constexpr int Saturday = 6;
constexpr int Noon = 12 * 3600;

Moment at(const QDate &day, int secondsOfDay)
{
    return Moment::fromDate(day).addSeconds(secondsOfDay);
}
} // namespace

PunchPairPlan::PunchPairPlan(BulkShift shift, QMap<QDate, int> holidays)
    : m_shift(std::move(shift))
    , m_holidays(std::move(holidays))
{
}

QMap<QDate, int> PunchPairPlan::loadHolidays(Database &db, const QDate &from, const QDate &to)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"ResTatil\", \"Tip\" FROM %1 WHERE \"ResTatil\" BETWEEN ? AND ?")
                              .arg(Database::qualified(Location::Data, QStringLiteral("Tatil"))),
                          {SqlValue::date(from), SqlValue::date(to)});
    QMap<QDate, int> holidays;
    while (q.next())
        holidays.insert(SqlValue::toDate(q.value(0)), SqlValue::toInt(q.value(1)));
    return holidays;
}

bool PunchPairPlan::pairOn(const QDate &day, Pair *pair) const
{
    const int weekday = day.dayOfWeek();
    if (weekday == m_shift.restDay || weekday == m_shift.secondRestDay)
        return false;
    const bool halfSaturday = weekday == Saturday && m_shift.hasHalfSaturday();
    const auto holiday = m_holidays.constFind(day);
    if (holiday != m_holidays.constEnd()) {
        const int kind = holiday.value();
        if (kind != 1 && kind != 3)
            return false; // a full-day holiday (or a kind we do not know)
        if (halfSaturday) {
            *pair = {at(day, m_shift.halfSaturdayStart), at(day, m_shift.halfSaturdayEnd)};
            return true;
        }
        if (m_shift.start >= Noon)
            return false;
        *pair = {at(day, m_shift.start), at(day, Noon)};
        return true;
    }
    if (halfSaturday) {
        *pair = {at(day, m_shift.halfSaturdayStart), at(day, m_shift.halfSaturdayEnd)};
        return true;
    }
    *pair = {at(day, m_shift.start), at(m_shift.isNight() ? day.addDays(1) : day, m_shift.end)};
    return true;
}

QList<PunchPairPlan::Pair> PunchPairPlan::pairs(const QDate &from, const QDate &to) const
{
    QList<Pair> out;
    Pair pair;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        if (pairOn(day, &pair))
            out.append(pair);
    }
    return out;
}
