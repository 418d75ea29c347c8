#pragma once

#include "backup/BackupResult.h"
#include "period/CarryOverDates.h"
#include "period/CarryOverPlan.h"
#include "settings/ProgramSettings.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

class Clock;
class Database;
class Progress;
class Prompter;

// Closes a month: copies the current persons, shifts, leave records,
// movements and period settings into the month's archive, trims the archive
// to the month's window and the current tables to the open month.
//
// Three steps, so that a window can run the long ones off its thread: the
// backup, the questions (all asked before anything changes), then the
// change itself on a connection of its own: safety copies of whatever is to
// be replaced, then one transaction. A failure rolls everything back.
class CarryOver
{
public:
    enum class Result { Completed, BackupFailed, Cancelled, Failed };
    struct Outcome
    {
        Result result = Result::Failed;
        QString message; // why it failed
    };

    // month: any day of the month to close.
    CarryOver(const ProgramSettings &settings, const QDate &month, const Clock &clock);

    const CarryOverDates &dates() const { return m_dates; }
    QString archiveName(const QString &suffix) const;
    QString settingsArchive() const;
    QString currentSettingsFile() const;

    // The backup of the data folder before anything is touched.
    BackupOutcome backUp(Progress &progress) const;
    // Asks the questions for the archives that exist, in order; no value when
    // one was cancelled.
    std::optional<CarryOverPlan> decide(Prompter &prompter) const;
    // Runs the plan. Throws VeskError after rolling back.
    void execute(const CarryOverPlan &plan, Progress &progress) const;

    // All three in order, with the messages of a failed backup and a failed
    // change shown through the prompter.
    Outcome run(Prompter &prompter, Progress &progress) const;

    // With the backup's own reason on the next line, when it gave one.
    static QString backupFailedText(const QString &reason);
    static QString tableQuestion();
    static QString fileQuestion();
    // Status texts after the month's line.
    static QString completedSuffix();
    static QString notCompletedSuffix();
    // Progress texts of the change.
    static QString safetyCopyText();
    static QString archiveText();

private:
    void copyTables(Database &db, const CarryOverPlan &plan) const;
    void writeSettingsArchive(const QString &tempPath) const;
    void restoreSettingsArchive(const std::optional<QByteArray> &old) const;

    ProgramSettings m_settings;
    CarryOverDates m_dates;
    Moment m_started;
};
