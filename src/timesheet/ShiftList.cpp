#include "timesheet/ShiftList.h"

ShiftList::ShiftList(std::vector<Grup> shifts) : m_shifts(std::move(shifts))
{
    for (std::size_t i = 0; i < m_shifts.size(); ++i) {
        m_shifts[i].derive();
        m_byNumber.emplace(m_shifts[i].No, i); // keeps the first of equal numbers
    }
}

const Grup *ShiftList::find(int no) const
{
    const auto it = m_byNumber.find(no);
    return it == m_byNumber.end() ? nullptr : &m_shifts[it->second];
}
