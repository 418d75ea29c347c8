#pragma once

#include "timesheet/Hareket.h"
#include "timesheet/SonucRow.h"
#include "timesheet/TopSonucRow.h"
#include "timesheet/WageRates.h"

#include <array>

struct PersonRunState;
struct Izin1;

// Minutes and money: the person's hourly rates, the wage minutes of a pair
// with the day's extra payments and the one-day limit, and the wage columns
// of rows and of the totals row.
//
// Worked rows and the totals row turn minutes into money in floating point
// (rate × minutes / 60, then rounded to four decimals); rows without
// punches multiply the minutes by the rate already rounded to money and
// truncate, so the two can differ in the last decimal.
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
    const WageRates &rates() const { return m_rates; }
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
    bool paidLeave(int leaveTypeNo) const;
    void extraPayments(Hareket &pair) const;
    void oneDayLimit(Hareket &pair);

    PersonRunState &m_s;
    WageRates m_rates;
};
