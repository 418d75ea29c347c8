#pragma once

#include "timesheet/Hareket.h"
#include "timesheet/SonucRow.h"
#include "timesheet/TopSonucRow.h"

#include <array>

struct PersonRunState;

// Minutes and money: the person's hourly rates, the wage minutes of a pair
// with the day's extra payments and the one-day limit, and the wage columns
// of rows and of the totals row.
//
// Not yet: rates, wage minutes, extra payments and the one-day limit come
// with the wage rules. Until then every wage column is 0, no extra payment
// is read and no minutes are carried to the contractual holiday by the
// one-day limit.
class WageRules
{
public:
    // The wage columns of a row without punches, as minutes.
    struct RowMinutes
    {
        int normal = 0;
        std::array<int, 5> fazla{};
        int prim = 0;
        int izin = 0;
    };

    explicit WageRules(PersonRunState &state) : m_s(state) {}

    void computeRates();
    // After the pair's time values: wage minutes, extra payments of the day,
    // the one-day limit (on ordinary days and public holidays) and the
    // minutes it carries to the contractual holiday.
    void pairWageMinutes(Hareket &pair);
    // Money columns of a pair's row.
    void pairRowWages(const Hareket &pair, SonucRow &row) const;
    // Extra payments of a day without punches, straight into its row.
    void dayWithoutPunchesPayments(SonucRow &row);
    // Money columns of a day without punches from its minutes.
    void dayWithoutPunchesWages(const RowMinutes &minutes, SonucRow &row) const;
    // Money columns and the amount payable of the totals row.
    void totalsWages(TopSonucRow &row) const;

private:
    PersonRunState &m_s;
};
