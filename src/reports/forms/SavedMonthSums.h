#pragma once

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <vector>

class Database;

// Per-person sums over the saved months of the daily results ("Sc" +
// yyyymm): the months from the one before `from` to that of `to` are read,
// rows whose day lies from `from` to `to`. A day that two saved months both
// hold (their computation ranges overlapped) counts once, from the later
// month, whose computation is the newer.
class SavedMonthSums
{
public:
    // Sums per person number (`Sicil` of the rows), one per expression.
    using Sums = QHash<qint64, std::vector<qint64>>;

    // The saved daily tables of the months from the one before `from` to
    // that of `to`, oldest first.
    static QStringList tables(Database &db, const QDate &from, const QDate &to);

    // `expressions` are summed per person and day; their "?" take
    // `bindings`, in order.
    static Sums read(Database &db, const QDate &from, const QDate &to, const QStringList &expressions,
                     const QVariantList &bindings = {});
};
