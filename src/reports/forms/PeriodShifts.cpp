#include "reports/forms/PeriodShifts.h"

#include "settings/PeriodTableNames.h"
#include "store/Database.h"
#include "store/SqlValue.h"

PeriodShifts PeriodShifts::load(Database &db, const PeriodTableNames &names)
{
    PeriodShifts shifts;
    if (!db.tableExists(Location::Data, names.shifts()))
        return shifts;
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"No\", \"BasMesai\" FROM %1 ORDER BY \"No\"")
                              .arg(Database::qualified(Location::Data, names.shifts())));
    while (q.next())
        shifts.add(q.value(0).toInt(), SqlValue::toSecondsOfDay(q.value(1)) / 60);
    return shifts;
}

int PeriodShifts::position(int no) const
{
    for (qsizetype i = 0; i < m_shifts.size(); ++i)
        if (m_shifts.at(i).no == no)
            return int(i) + 1;
    return 0;
}

std::optional<int> PeriodShifts::startMinutes(int no) const
{
    for (const Shift &s : m_shifts)
        if (s.no == no)
            return s.start;
    return std::nullopt;
}
