#pragma once

#include "timesheet/Grup.h"

#include <unordered_map>
#include <vector>

// The shifts of a run in table order, with their derived values.
class ShiftList
{
public:
    ShiftList() = default;
    // Derives every shift's values.
    explicit ShiftList(std::vector<Grup> shifts);

    // The first shift with that number, or nullptr.
    const Grup *find(int no) const;
    const std::vector<Grup> &shifts() const { return m_shifts; }

private:
    std::vector<Grup> m_shifts;
    std::unordered_map<int, std::size_t> m_byNumber;
};
