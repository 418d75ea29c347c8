#pragma once

#include <QDateTime>

// One punch as a terminal reports it, whatever its family (card and
// fingerprint, face, Visio). The date fields are kept as the terminal sent
// them: a download must see, count and skip a record dated in the year 2000
// or on a day that does not exist, not lose it silently.
struct TerminalLogRecord
{
    qint64 enrolment = 0; // the user number the terminal knows the person by
    int verifyMode = 0;   // 0 password, 1 fingerprint, 2 card, 15 face
    int inOutMode = 0;    // 0 check-in, 1 check-out, 2 break-out, 3 break-in, 4/5 overtime in/out
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int workCode = 0;

    // Invalid when the fields name no real moment.
    QDateTime moment() const
    {
        const QDate date(year, month, day);
        const QTime time(hour, minute, second);
        return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
    }

    bool operator==(const TerminalLogRecord &) const = default;
};
