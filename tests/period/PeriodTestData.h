#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

class Database;
class TempHome;

// Small fixtures for the carry-over and period tests.
namespace PeriodTestData {

void addPerson(Database &db, int key, const QString &name);
// "2011-05-10 08:00"
void addPunch(Database &db, double person, const QString &when);
void addLeave(Database &db, int person, const QString &from, const QString &to);
void addShift(Database &db, int no, const QString &name);

// The example month 05.2011: five persons' punches around its windows
// (person 4 removed from the persons table, one punch without a person),
// five leave records of person 1, two shifts.
void fillMay2011(Database &db);

// Rows per person of a movements table.
QMap<int, int> rowsPerPerson(Database &db, const QString &table);
// Every row of the named tables, sorted, to compare whole states; a missing
// table reads "-".
QString digest(Database &db, const QStringList &tables);
QStringList carryOverTables(const QString &yyyymm);

// Two daily rows and one totals row of person 10 named `name`.
void putResults(Database &db, const QString &daily, const QString &totals, const QString &name, int minutes);
// A closed month "yyyymm": its archive tables, its period settings file and,
// when asked, its saved results (putResults named "Ay yyyymm").
void closeMonth(TempHome &home, const QString &yyyymm, int arananSaha, bool withResults);

QString readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace PeriodTestData
