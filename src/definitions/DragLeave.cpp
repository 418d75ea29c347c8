#include "definitions/DragLeave.h"

#include "definitions/PersonPasses.h"
#include "store/Database.h"
#include "store/SqlValue.h"
#include "timesheet/TimeSpans.h"

std::optional<DragLeave::Span> DragLeave::compute(Moment entry, Moment exit, bool draggedEntry,
                                                  const QList<std::optional<Shift>> &shifts, Moment neighbour)
{
    std::optional<Shift> choice;
    int best = 0;
    for (qsizetype i = 0; i < shifts.size() && i < 3; ++i) {
        if (!shifts.at(i))
            continue;
        const Shift s = *shifts.at(i);
        const int overlap = TimeSpans::timeOfDayOverlap(entry.minutesOfDay(), exit.minutesOfDay(), s.start, s.end);
        // The first shift is taken whatever its overlap; the others must beat it.
        if (i == 0 || overlap > best) {
            choice = s;
            best = overlap;
        }
    }
    if (!choice)
        return std::nullopt;
    Span span;
    if (draggedEntry) {
        span.end = entry;
        span.start = entry.addMinutes(-(((entry.minutesOfDay() - choice->start) % 1440 + 1440) % 1440));
        if (!neighbour.isEmpty() && neighbour > span.start)
            span.start = neighbour;
    } else {
        span.start = exit;
        span.end = exit.addMinutes(((choice->end - exit.minutesOfDay()) % 1440 + 1440) % 1440);
        if (!neighbour.isEmpty() && neighbour < span.end)
            span.end = neighbour;
    }
    if (span.end <= span.start)
        return std::nullopt;
    return span;
}

std::optional<DragLeave::Span> DragLeave::forRecord(Database &db, const PeriodTableNames &names, qint64 recordKey,
                                                    int index)
{
    const PersonPasses passes = PersonPasses::load(db, names, recordKey);
    const auto &m = passes.movements;
    if (index < 0 || index >= m.size())
        return std::nullopt;
    const bool draggedEntry = index % 2 == 0;
    const int entryIndex = draggedEntry ? index : index - 1;
    if (entryIndex + 1 >= m.size())
        return std::nullopt; // an entry without its exit is no pair
    const Moment entry = m.at(entryIndex).time;
    const Moment exit = m.at(entryIndex + 1).time;
    Moment neighbour;
    if (draggedEntry && index > 0)
        neighbour = m.at(index - 1).time;
    else if (!draggedEntry && index + 1 < m.size())
        neighbour = m.at(index + 1).time;

    QSqlQuery q = db.exec(QStringLiteral("SELECT \"MESAI1\", \"MESAI2\", \"MESAI3\" FROM %1 WHERE \"KAYITNO\" = ?")
                              .arg(Database::qualified(Location::Data, names.persons())),
                          {recordKey});
    QList<std::optional<Shift>> shifts;
    if (q.next()) {
        const QString shiftSql = QStringLiteral("SELECT \"BasMesai\", \"BitMesai\" FROM %1 WHERE \"No\" = ?")
                                     .arg(Database::qualified(Location::Data, names.shifts()));
        for (int i = 0; i < 3; ++i) {
            const int no = SqlValue::toInt(q.value(i));
            std::optional<Shift> shift;
            if (no > 0) {
                QSqlQuery s = db.exec(shiftSql, {no});
                if (s.next())
                    shift = Shift{SqlValue::toSecondsOfDay(s.value(0)) / 60, SqlValue::toSecondsOfDay(s.value(1)) / 60};
            }
            shifts.append(shift);
        }
    }
    return compute(entry, exit, draggedEntry, shifts, neighbour);
}
