#pragma once

#include "common/Moment.h"
#include "settings/ProgramSettings.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

class Progress;
class Prompter;

// What a backup zip holds, as shown before anything is replaced.
struct RestoreContents
{
    QDateTime written;      // when the backup was taken
    QVersionNumber version; // the program version that wrote it; null for backups older than the stamp
    int tableCount = 0;
    QList<std::pair<QString, qint64>> rows; // the main tables and their row counts
    QStringList files;                       // the zip's entries that are restored

    // Several lines for the question and the command line.
    QString describe() const;
};

struct RestoreOutcome
{
    bool restored = false;   // false when the user said no
    RestoreContents contents;
    QString safetyZip;       // the backup of the state before the restore
    QStringList upgraded;    // tables upgraded after the restore
};

// Brings a backup zip back: checks the zip (damaged, foreign, newer
// version), refuses while a run or any other connection uses the tables,
// shows what the zip holds and asks, takes a safety backup of the current
// state, and swaps the restored table files in so that an interruption
// leaves the whole old or the whole restored state. Older backups are
// upgraded in place afterwards. Every refusal is a VeskError with one line;
// nothing is changed then.
class RestoreJob
{
public:
    RestoreJob(const ProgramSettings &settings, const QString &zipPath, Moment now);

    RestoreOutcome run(Prompter &prompter, Progress &progress);

    // The safety backup's file name starts with this.
    static QString safetyPrefix() { return QStringLiteral("GeriYuklemeOncesi_"); }
    static QString caption() { return QStringLiteral("Geri Yükleme"); }

private:
    ProgramSettings m_settings;
    QString m_zipPath;
    Moment m_now;
};
