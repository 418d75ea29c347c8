#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantList>

#include <vector>

class Database;

// Per-person figures over the saved months of the daily results ("Sc" +
// yyyymm): the months from the one before `from` to that of `to` are read,
// rows whose day lies from `from` to `to`. A day that two saved months both
// hold (their computation ranges overlapped) counts once, from the later
// month, whose computation is the newer. Each table is read once for all
// persons.
class SavedMonthSums
{
public:
    struct Day
    {
        QDate day;
        int yearMonth = 0; // of the saved month the figures come from
        std::vector<qint64> values;
    };
    // Per person number (`Sicil` of the rows).
    using Days = QHash<qint64, QList<Day>>;
    using Sums = QHash<qint64, std::vector<qint64>>;

    // The saved daily tables of the months from the one before `from` to
    // that of `to`, oldest first.
    static QStringList tables(Database &db, const QDate &from, const QDate &to);
    static int yearMonth(const QDate &day) { return day.year() * 100 + day.month(); }

    // `expressions` (over the alias pu) are summed per person and day; their
    // "?" take `bindings`, in order.
    static Days readDays(Database &db, const QDate &from, const QDate &to, const QStringList &expressions,
                         const QVariantList &bindings = {});
    // The same, summed over the days.
    static Sums read(Database &db, const QDate &from, const QDate &to, const QStringList &expressions,
                     const QVariantList &bindings = {});
};
