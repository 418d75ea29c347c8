#pragma once

#include "timesheet/Izin1.h"

#include <vector>

// The leave types of a run, in table order.
class LeaveTypeList
{
public:
    LeaveTypeList() = default;
    explicit LeaveTypeList(std::vector<Izin1> types) : m_types(std::move(types)) {}

    // The first type with that number, or the empty type.
    const Izin1 &find(int no) const;
    // The first type with `Tip` 3 (sick report), or nullptr.
    const Izin1 *reportType() const;
    const std::vector<Izin1> &types() const { return m_types; }

private:
    std::vector<Izin1> m_types;
};
