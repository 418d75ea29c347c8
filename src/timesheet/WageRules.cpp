#include "timesheet/WageRules.h"

#include "timesheet/PersonRunState.h"

// Every body below is the documented "not yet" of the wage rules: money
// columns stay 0 and no payment or carried minute is produced.

void WageRules::computeRates() {}

void WageRules::pairWageMinutes(Hareket &) {}

void WageRules::pairRowWages(const Hareket &, SonucRow &) const {}

void WageRules::dayWithoutPunchesPayments(SonucRow &) {}

void WageRules::dayWithoutPunchesWages(const RowMinutes &, SonucRow &) const {}

void WageRules::totalsWages(TopSonucRow &) const {}
