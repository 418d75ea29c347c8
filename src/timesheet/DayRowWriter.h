#pragma once

struct PersonRunState;
class WageRules;

// Writes the rows of a day with punches, one per pair: the first pair
// settles the day's rest-day pay and carried minutes, the last row carries
// the day's missing, early-leaving and late-arrival minutes.
class DayRowWriter
{
public:
    DayRowWriter(PersonRunState &state, WageRules &wages) : m_s(state), m_wages(wages) {}

    void writeDay();

private:
    void settleFirstPair(bool &restDayEarned);

    PersonRunState &m_s;
    WageRules &m_wages;
};
