#include "timesheet/SickVisitConversion.h"

namespace {
constexpr int VisitTip = 4;
}

SickVisitConversion::SickVisitConversion(int viziteRaporTumu, const LeaveTypeList &types)
    : m_aOn((viziteRaporTumu / 10000 & 1) != 0)
    , m_bOn((viziteRaporTumu / 10000 & 2) != 0)
    , m_a(viziteRaporTumu % 10000 / 100)
    , m_b(viziteRaporTumu % 100)
    , m_report(types.reportType())
{
}

void SickVisitConversion::apply(Izinler &leave, std::int64_t day, Where where) const
{
    if (!m_report || !leave.type || leave.type->Tip != VisitTip)
        return;
    const bool before = where == Where::BeforePairOrWholeShift;
    // The entry as it stands: its start may have moved with earlier use.
    const std::int64_t start = leave.BAS.dayNumber();
    bool convert = false;
    if (m_bOn) {
        const std::int64_t span = leave.SON.dayNumber() - start;
        convert = before ? span > m_b : span >= m_b;
    }
    if (!convert && m_aOn) {
        const std::int64_t sinceStart = day - start;
        convert = before ? sinceStart >= m_a : sinceStart > m_a;
    }
    if (convert) {
        leave.type = m_report;
        leave.IZIN = m_report->No;
    }
}
