#pragma once

#include <QByteArray>
#include <QString>

// The device number journalled for punches read from terminal export files.
inline constexpr int FileImportDeviceNumber = 111;

// One line of the raw punch journal: what a terminal (or a file) delivered
// and what became of it. Numbers are zero-padded to a minimum width; the
// punch time is the text the collector built ("dd.mm.yyyy hh:nn:ss").
struct RawPunchLine
{
    qint64 device = 0;
    qint64 card = 0;       // 0 when the terminal family reports no card
    qint64 person = 0;     // the matched person's "NO", 0 when unmatched
    QString punchTime;     // "dd.mm.yyyy hh:nn:ss"
    qint64 enrolment = 0;  // the user number the punch came under
    qint64 leaveCode = 0;  // leave type written to the movement row, else 0

    // "%03d %010d %010d %s %010d %05d" + CR LF, 8-bit text.
    QByteArray text() const;
};
