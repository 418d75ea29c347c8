#pragma once

#include <QDate>
#include <QString>

// What a timesheet run is asked to do: the range, all persons or the
// selection list, and the result tables to fill (the period's "Sonuc" and
// "TopSonuc" unless a caller such as a report redirects them).
struct TimesheetRequest
{
    QDate from;
    QDate to;
    bool selectedOnly = false;
    QString dailyTable;
    QString totalsTable;

    // Empty when the range can be computed; otherwise the one-line message
    // to show: invalid dates, dates outside 1900-2100, an end before the
    // start, more than 366 days.
    QString rangeError() const;
};
