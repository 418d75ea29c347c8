#pragma once

#include "common/Moment.h"
#include "common/Money.h"

#include <QVariant>

// Conversions between the program's values and what the tables store:
// DateTime "YYYY-MM-DD HH:MM:SS", Date "YYYY-MM-DD", Time "HH:MM:SS" (text),
// Currency as ten-thousandths (integer); an empty date is NULL.
namespace SqlValue {

QVariant dateTime(Moment m);
QVariant date(Moment m);
QVariant date(const QDate &d);
QVariant time(int secondsOfDay);
// A time of day kept in a DateTime column: on the epoch's day, never NULL.
QVariant timeInDateTime(int secondsOfDay);
QVariant money(Money m);
// String(n) fields keep at most n characters.
QVariant text(const QString &s, int maxLength);

Moment toMoment(const QVariant &v);
QDate toDate(const QVariant &v);
// A Time column as seconds of the day (0 when empty or unreadable).
int toSecondsOfDay(const QVariant &v);
// A Time column holding a duration, as whole minutes (seconds dropped).
int toMinutes(const QVariant &v);
Money toMoney(const QVariant &v);
int toInt(const QVariant &v);
double toDouble(const QVariant &v);
// A Double column holding a whole number (card numbers), rounded.
qint64 toWholeNumber(const QVariant &v);
QString toText(const QVariant &v);

} // namespace SqlValue
