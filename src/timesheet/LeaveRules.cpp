#include "timesheet/LeaveRules.h"

#include "timesheet/PersonRunState.h"

LeaveRules::LeaveRules(PersonRunState &state) : m_s(state)
{
    m_leaves.reserve(m_s.input.leaves.size());
    for (const PersonInputs::LeaveRecord &r : m_s.input.leaves)
        m_leaves.push_back(Izinler{r.BAS, r.SON, r.IZIN, &m_s.run.leaveTypes.find(r.IZIN)});
}

bool LeaveRules::useAtPairStart(Hareket &, const Hareket *)
{
    return false; // leave searches come with the leave rules
}

bool LeaveRules::useAtPairEnd(Hareket &, const Hareket *)
{
    return false; // leave searches come with the leave rules
}

LeaveRules::Found LeaveRules::wholeShiftLeave()
{
    return {}; // leave searches come with the leave rules
}
