#pragma once

#include "definitions/SettingsPacking.h"
#include "timesheet/Izinler.h"
#include "timesheet/LeaveTypeList.h"

#include <cstdint>

// Sick-visit leave ("Vizite") that lasts long enough becomes report leave
// ("Rapor"). The settings value `ViziteRaporTumu` packs both rules:
// 10000 × A-rule on + 20000 × B-rule on + 100 × A + B.
// B-rule: the leave spans more than B days. A-rule: day D lies at least A
// days after the leave's start. A leave found after a pair counts one day
// less generously than one found before a pair or over a whole shift.
class SickVisitConversion
{
public:
    enum class Where { BeforePairOrWholeShift, AfterPair };

    SickVisitConversion(int viziteRaporTumu, const LeaveTypeList &types);

    // Turns the leave entry into report leave when a rule applies on `day`;
    // the change stays with the entry.
    void apply(Izinler &leave, std::int64_t day, Where where) const;

private:
    SettingsPacking::SickVisit m_rule;
    const Izin1 *m_report = nullptr;
};
