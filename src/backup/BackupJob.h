#pragma once

#include "backup/BackupFileList.h"
#include "backup/BackupResult.h"
#include "common/Moment.h"

#include <QString>

#include <functional>

class Progress;
struct ProgramSettings;

// Packs the data tables and the raw punch journal into one zip file in the
// target folder. Runs on any thread: it touches no window and opens its own
// database handles. Table files are zipped from online-backup snapshots, never
// from the live files; the zip is written under a temporary name and renamed
// only when complete, so a failed backup leaves no zip behind.
class BackupJob
{
public:
    BackupJob(const BackupFileList::Folders &folders, const QString &targetFolder, Moment now);
    static BackupJob forSettings(const ProgramSettings &settings, Moment now);

    // "yyyymmdd_hhnn.zip"
    static QString fileNameFor(Moment now);
    // Target folder + file name.
    const QString &zipPath() const { return m_zipPath; }
    // A prefix before the date makes a backup recognisable (the safety
    // backup a restore takes).
    void setNamePrefix(const QString &prefix);

    // Called (on the working thread) each time a file starts to be packed,
    // with its name without folders.
    void setFileStarted(std::function<void(const QString &)> callback) { m_fileStarted = std::move(callback); }

    // Percent through `progress`; the upper status text once packing starts.
    BackupOutcome run(Progress &progress);

    static QString workingText() { return QStringLiteral("Bilgileriniz yedekleniyor..."); }

private:
    void pack(const QList<BackupFile> &files, const QString &partPath, Progress &progress);
    void announce(const QString &path);

    BackupFileList::Folders m_folders;
    QString m_targetFolder;
    QString m_zipPath;
    Moment m_now;
    std::function<void(const QString &)> m_fileStarted;
};
