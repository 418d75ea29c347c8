#pragma once

#include <QDate>
#include <QString>

class Database;
class PeriodTableNames;

// Puts a saved month's results ("Sc"/"Tm" + yyyymm) into the result tables
// and gives the current data's results back on the return. The results the
// current data held are kept aside under their own names while a closed
// month is open, so nothing made after the return carries the closed
// month's figures. Every change is one transaction.
class ResultTableSwap
{
public:
    ResultTableSwap(Database &db, const PeriodTableNames &names);

    static QString heldDailyName() { return QStringLiteral("GuncelSonuc"); }
    static QString heldTotalsName() { return QStringLiteral("GuncelTopSonuc"); }

    bool hasSavedMonth(const QDate &month);
    // holdCurrent: the result tables hold the current data's results (the
    // switch leaves the current data); they are kept aside first.
    void loadSavedMonth(const QDate &month, bool holdCurrent);
    // Puts the kept results back; nothing when none were kept.
    bool restoreHeld();

private:
    void replace(const QString &target, const QString &source, bool resultTable);

    Database &m_db;
    QString m_daily;
    QString m_totals;
};
