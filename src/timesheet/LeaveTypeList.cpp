#include "timesheet/LeaveTypeList.h"

const Izin1 &LeaveTypeList::find(int no) const
{
    static const Izin1 empty;
    for (const Izin1 &t : m_types)
        if (t.No == no)
            return t;
    return empty;
}

const Izin1 *LeaveTypeList::reportType() const
{
    for (const Izin1 &t : m_types)
        if (t.Tip == 3)
            return &t;
    return nullptr;
}
