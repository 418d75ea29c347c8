#pragma once

#include <QList>
#include <QString>

class Database;
class Prompter;
class PeriodTableNames;

// Saved months of the timesheet results: the daily and total result tables
// copied as "Sc" + yyyymm and "Tm" + yyyymm, so that a computed month can be
// kept and brought back later.
class PeriodSave
{
public:
    struct SavedMonth
    {
        int year = 0;
        int month = 0;
        bool operator==(const SavedMonth &) const = default;
    };

    PeriodSave(Database &db, const PeriodTableNames &names);

    // Months for which both tables exist, in name order.
    QList<SavedMonth> savedMonths();
    bool exists(int year, int month);
    int personCount();

    static QString dailyName(int year, int month);  // "Sc200401"
    static QString totalsName(int year, int month); // "Tm200401"

    enum class Result { Saved, Declined };
    // Saves the current results under year/month. An existing save is
    // replaced only after the overwrite question is answered Yes. The two
    // copies are made in one transaction; a failure throws VeskError and
    // leaves the earlier save as it was.
    Result save(int year, int month, Prompter &prompter);

    static QString overwriteQuestion();
    static QString savedMessage();
    static QString caption();

private:
    Database &m_db;
    QString m_daily;
    QString m_totals;
};
