#pragma once

#include "timesheet/TopSonucRow.h"

struct PersonRunState;
class WageRules;

// The person's totals over the range: each day from the range start on,
// the monthly completion and the `TopSonuc` row with insured days, day and
// hour rounding and the double counting of absences.
class PeriodTotals
{
public:
    PeriodTotals(PersonRunState &state, WageRules &wages) : m_s(state), m_wages(wages) {}

    void addDay();
    // "Mesai Tamamla", monthly: overtime fills the period's missing minutes.
    void monthlyCompletion();
    TopSonucRow totalsRow();

private:
    void insuredDays();
    void dayRounding();
    void hourRounding();
    void doubleAbsence();

    PersonRunState &m_s;
    WageRules &m_wages;
};
