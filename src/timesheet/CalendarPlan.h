#pragma once

#include <QHash>

#include <cstdint>

// The day plan of one work calendar (`Takgun` rows of one `No`).
class CalendarPlan
{
public:
    struct Day
    {
        int Tip = 0; // 1 shift's own rest days, 2 contractual holiday, 3 weekly rest day
        int Grup = 0;
    };

    void set(std::int64_t day, Day entry) { m_days.insert(day, entry); }
    // The calendar has rows, even if none was read (outside the range).
    void markHasRows() { m_hasRows = true; }
    bool isEmpty() const { return !m_hasRows && m_days.isEmpty(); }
    const Day *find(std::int64_t day) const
    {
        const auto it = m_days.constFind(day);
        return it == m_days.constEnd() ? nullptr : &it.value();
    }

private:
    QHash<std::int64_t, Day> m_days;
    bool m_hasRows = false;
};
