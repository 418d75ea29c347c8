#pragma once

#include "ExpectedRow.h"
#include "TimesheetScenario.h"

#include <functional>
#include <ostream>
#include <vector>

// One hand-checked day of a table-driven test: how the site is set up, the
// day computed alone and the rows it must give.
struct ScenarioCase
{
    const char *name;
    std::function<void(TimesheetScenario &)> setup;
    const char *day;
    std::vector<ExpectedRow> rows;
};

inline void PrintTo(const ScenarioCase &c, std::ostream *os)
{
    *os << c.name;
}

// Two punches forming one pair.
void addPair(TimesheetScenario &s, const char *in, const char *out, int onay = 0, int mesai = 0);
// Tolerances of shift `no` all 0, so punches keep their minutes.
void withoutTolerances(TimesheetScenario &s, int no = 1);
// Computes the case's day and reports every column that differs.
void expectCaseRows(const ScenarioCase &c);

// Leave types used by the leave and wage cases:
// 1 paid ("Ücretli", insured, keeps the rest day),
// 2 unpaid ("Ücretsiz", every flag 0: costs the rest day),
// 3 report ("Rapor"), 4 sick visit ("Vizite"), both keep the rest day,
// 5 annual ("Yıllık", insured, paid, keeps rest day, holidays and the
//   contractual holiday),
// 6 balancing ("Denkleştirme", paid type, insured, keeps the rest day).
void addLeaveTypes(TimesheetScenario &s);
