#pragma once

struct PersonRunState;

// Whether the current week earns its weekly rest day, by the settings
// record's rule (`HHT` = rule × 100 + hours) and the weekly accumulators.
class RestDayRule
{
public:
    static bool earned(const PersonRunState &state);
    // Settings bit 16: the first rest day within five days after hiring.
    static bool justHired(const PersonRunState &state);

private:
    static bool byRule(const PersonRunState &state);
};
