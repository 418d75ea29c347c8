#pragma once

#include <QString>
#include <QStringList>

// One punch record line of a face terminal, as its export file ("TIME*.txt")
// and its record answer carry it:
//   time="2011-12-05 08:30:00" id="25" …
// The year is read at positions 7–10 (2000 when unreadable), then the line is
// consumed left to right: month after the first "-", day after the next,
// hour and minute after the next blank, the enrolment number after `id="`.
// The seconds are not read.
struct FaceRecordLine
{
    bool complete = false; // every marker found and every field read
    int year = 2000;
    int month = 0;
    int day = 0;
    int hour = -1;
    int minute = -1;
    qint64 enrolment = 0;

    static FaceRecordLine parse(const QString &line);

    // The record lines of a face terminal's record answer: everything from the
    // first "time" on, split into lines, without the last line.
    static QStringList recordLinesOfAnswer(const QString &answer);
};
