#pragma once

#include <QDate>
#include <QString>

class Database;
class PeriodTableNames;

// Puts a closed month's saved results ("Sc"/"Tm" + yyyymm) into the result
// tables and gives the current data's results back on the return. While a
// closed month is open the current results are kept aside under their own
// names, with the open month noted beside them; the tables themselves are
// the switch's lasting state (the settings start every session with the
// current data), so a second process, a repeated switch or a switch cut
// short after its commit all see the same state. The kept results are
// written once, when the current data are left, and never overwritten
// until they are given back. Every change is one transaction, taken under
// the lock of the timesheet run, so a run and a switch never overlap.
class ResultTableSwap
{
public:
    ResultTableSwap(Database &db, const PeriodTableNames &names);

    static QString heldDailyName() { return QStringLiteral("GuncelSonuc"); }
    static QString heldTotalsName() { return QStringLiteral("GuncelTopSonuc"); }
    static QString openMonthTableName() { return QStringLiteral("AcikArsivAy"); }

    bool hasSavedMonth(const QDate &month);
    // True while the current results are kept aside: the result tables
    // belong to a closed month.
    bool holdsCurrentAside();
    // The closed month whose switch put the current results aside (invalid
    // when none, or when an older switch did not note it).
    QDate openMonth();

    // Keeps the current results aside unless they already are, notes
    // `month` as open and loads its saved results when both tables exist.
    // Returns whether saved results were loaded. Throws VeskError.
    bool openSavedMonth(const QDate &month);
    // Puts the kept results back; false when none were kept.
    bool restoreHeld();

    // Why a timesheet run of the current data (`archive` false) or of a
    // closed month (`archive` true) may not write into the result tables
    // now; empty when it may.
    QString runRefusal(bool archive);

private:
    void replace(const QString &target, const QString &source, bool resultTable);
    void noteOpenMonth(const QDate &month);

    Database &m_db;
    QString m_daily;
    QString m_totals;
};
