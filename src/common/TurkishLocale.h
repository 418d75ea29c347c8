#pragma once

#include "common/Moment.h"

#include <QString>

// The program's one set of Turkish conventions: "," decimals, "." thousands,
// dates "dd.mm.yyyy", times "hh:nn[:ss]", Turkish day and month names with
// Sunday first, and Turkish upper-casing (i → İ, ı → I).
namespace TurkishLocale {

// 1 = Monday … 7 = Sunday (0 gives an empty string).
QString dayName(int weekday);
QString shortDayName(int weekday);
// 1 = January … 12 = December.
QString monthName(int month);

QString formatDate(const QDate &date);             // dd.mm.yyyy
QString formatDate(Moment m);                      // dd.mm.yyyy, empty when empty
QString formatDateTime(Moment m);                  // dd.mm.yyyy hh:nn:ss
QString formatTime(Moment m);                      // hh:nn
QString formatLongTime(Moment m);                  // hh:nn:ss
// Minutes as "%02d:%02d" of hours and minutes (negative keeps a leading "-").
QString formatMinutes(qint64 minutes);
// "1.234.567,89" with the given decimals.
QString formatNumber(double value, int decimals);

// Reads "dd.mm.yyyy" (also d.m.yyyy) or "yyyy-mm-dd"; invalid QDate otherwise.
QDate parseDate(const QString &text);
// Reads "dd.mm.yyyy[ hh:nn[:ss]]"; empty moment when unreadable.
Moment parseDateTime(const QString &text);
// Reads "h:n[:s]" style times (8:5 → 08:05:00); invalid QTime when no time.
QTime parseTime(const QString &text);

QString toUpper(const QString &text);

// The application title: the caption of message boxes and the key of the
// single-instance check.
QString applicationTitle();

} // namespace TurkishLocale
