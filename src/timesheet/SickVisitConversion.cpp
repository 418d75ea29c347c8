#include "timesheet/SickVisitConversion.h"

namespace {
constexpr int VisitTip = 4;
}

SickVisitConversion::SickVisitConversion(int viziteRaporTumu, const LeaveTypeList &types)
    : m_rule(SettingsPacking::decodeSickVisit(viziteRaporTumu))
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
    if (m_rule.bOn) {
        const std::int64_t span = leave.SON.dayNumber() - start;
        convert = before ? span > m_rule.b : span >= m_rule.b;
    }
    if (!convert && m_rule.aOn) {
        const std::int64_t sinceStart = day - start;
        convert = before ? sinceStart >= m_rule.a : sinceStart > m_rule.a;
    }
    if (convert) {
        leave.type = m_report;
        leave.IZIN = m_report->No;
    }
}
