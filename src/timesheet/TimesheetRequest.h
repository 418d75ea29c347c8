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

    // Empty when the range can be computed; otherwise the message to show.
    QString rangeError() const;
};
