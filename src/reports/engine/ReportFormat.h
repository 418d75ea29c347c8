#pragma once

#include "common/Moment.h"
#include "common/Money.h"

#include <QDate>
#include <QString>

// The display texts of the reports, in one place.
namespace ReportFormat {

// Minutes as the number hours × 100 + minutes (510 → 830).
qint64 hoursHundred(qint64 minutes);
// That number in the pattern "00:00": 510 → "08:30", 6000 → "100:00".
QString clock(qint64 minutes);
// As clock(), zero as "..   ..".
QString clockOrDots(qint64 minutes);
// "%02d:%02d" of hours and minutes; zero as ".. .." (total report cells).
QString hoursOrDots(qint64 minutes);
// "%4d:%02d" of hours and minutes (total report summary).
QString summaryHours(qint64 minutes);
// A day count; zero as "..".
QString daysOrDots(qint64 days);
// "###,##0.00" with Turkish grouping: 1234.5 → "1.234,50".
QString money(Money amount);
// As money(), zero as "..   ..".
QString moneyOrDots(Money amount);
// An empty text prints as one blank.
QString textOrBlank(const QString &text);
// "+" when the flag is not 0, "-" otherwise.
QString sskFlag(qint64 flag);
// Day-name table of the result rows (0 "", 1 "Ptsi" … 7 "Pazr").
QString shortDay(int gun);
// "dd mmmm": "05 Mart".
QString dayMonth(const QDate &date);
// Day-type texts of result rows without a worked pair (0..6).
QString dayType(int gunTip);
// The mark before a punch time: "*" for a punch entered or corrected by
// hand (GIRDUZ/CIKDUZ 10), a blank otherwise.
QString correctionMark(qint64 duz);
// Text colour (ARGB) of a result row by its day classification bits
// (GunTip2): 16–31 RGB(64,128,128), 32–47 maroon, 64–79 navy, 128–143 red,
// anything else black.
quint32 dayColour(qint64 gunTip2);

// As clock(), zero as an empty text.
QString clockOrBlank(qint64 minutes);
// As clock(), zero as "--:--".
QString clockOrDashes(qint64 minutes);

// "dd.mm.yyyy hh:nn" (seconds not shown).
QString dateMinute(Moment m);

} // namespace ReportFormat
