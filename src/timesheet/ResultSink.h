#pragma once

#include "timesheet/SonucRow.h"
#include "timesheet/TopSonucRow.h"

// Receives the finished rows of a person, in order: the `Sonuc` rows of
// every day from the range start on, then the person's `TopSonuc` row.
class ResultSink
{
public:
    virtual ~ResultSink() = default;
    virtual void appendSonuc(const SonucRow &row) = 0;
    virtual void appendTopSonuc(const TopSonucRow &row) = 0;
};
