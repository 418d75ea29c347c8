#pragma once

#include <QList>

#include <optional>

class Database;
class PeriodTableNames;

// The period's shifts as the summary forms need them: in number order (the
// monthly grid names a shift by its place) with their start times.
class PeriodShifts
{
public:
    static PeriodShifts load(Database &db, const PeriodTableNames &names);

    // 1-based place of the shift in number order; 0 when there is none.
    int position(int no) const;
    // Start of the shift in minutes of the day; none when there is no such shift.
    std::optional<int> startMinutes(int no) const;

    void add(int no, int startMinutes) { m_shifts.append({no, startMinutes}); }

private:
    struct Shift
    {
        int no = 0;
        int start = 0;
    };
    QList<Shift> m_shifts; // number order
};
