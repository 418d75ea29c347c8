#pragma once

#include <QHash>

#include <cstdint>
#include <optional>

// The public holidays (`Tatil` rows) by day number, with their kind:
// 0 full public, 1 half public, 2 full religious, 3 half religious.
class HolidayCalendar
{
public:
    void set(std::int64_t day, int tip) { m_days.insert(day, tip); }
    std::optional<int> find(std::int64_t day) const
    {
        const auto it = m_days.constFind(day);
        if (it == m_days.constEnd())
            return std::nullopt;
        return it.value();
    }

private:
    QHash<std::int64_t, int> m_days;
};
