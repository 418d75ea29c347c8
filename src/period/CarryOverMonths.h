#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Database;

// The months that can be carried over: those of the current movements whose
// entry lies before the first day of the current month and on a day below
// the 16th, oldest first. They must be carried over from the oldest on.
namespace CarryOverMonths {

// First days of the months; `today` fixes the current month.
QList<QDate> offered(Database &db, const QDate &today);
// "2011 Mayıs"
QString lineText(const QDate &month);
QString emptyListText();

} // namespace CarryOverMonths
