#pragma once

#include <QDate>
#include <QString>

#include <memory>

class Database;
class Progress;
class RunLock;
struct ProgramSettings;

// A timesheet run made for one report only (the daily list and the list of
// those not yet in). Its rows go to a pair of tables of its own, named with
// a random suffix that no other run shares, so two windows or workstations
// preparing such a report at once never see each other's rows, and the
// period's result tables and the report period of the settings stay as the
// last real run left them. The tables are dropped when the object goes.
//
// A lock held while the tables exist tells others they are in use; a pair
// whose lock is free was left by a program that ended without dropping it,
// and the next scratch run sweeps it away.
class ScratchResults
{
public:
    ScratchResults(Database &db, const ProgramSettings &settings);
    ~ScratchResults();
    ScratchResults(const ScratchResults &) = delete;
    ScratchResults &operator=(const ScratchResults &) = delete;

    // Computes from..to for every person, or for the general selection.
    // Throws VeskError for a bad range or a database error; false when
    // stopped through the progress.
    bool compute(const QDate &from, const QDate &to, bool selectedOnly, Progress *progress);

    const QString &dailyTable() const { return m_daily; }   // "GelmPuan_…"
    const QString &totalsTable() const { return m_totals; } // "Gelmtop_…"

    static QString dailyPrefix() { return QStringLiteral("GelmPuan_"); }
    static QString totalsPrefix() { return QStringLiteral("Gelmtop_"); }

private:
    void sweepLeftovers();
    void dropTables(const QString &suffix);

    Database &m_db;
    const ProgramSettings &m_settings;
    QString m_suffix;
    QString m_daily;
    QString m_totals;
    std::unique_ptr<RunLock> m_lock;
};
