#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

struct zip;

// A backup zip opened for reading. Opening checks the archive's directory;
// extracting an entry checks its stored checksum, so a damaged zip is found
// before anything is replaced.
class BackupArchive
{
public:
    // Throws VeskError when the file is missing, not a zip or damaged.
    explicit BackupArchive(const QString &path);
    ~BackupArchive();
    BackupArchive(const BackupArchive &) = delete;
    BackupArchive &operator=(const BackupArchive &) = delete;

    const QString &path() const { return m_path; }
    QString comment() const;
    QStringList entryNames() const;
    QDateTime modified(const QString &entryName) const;

    // Writes the entry's content to `target` (replaced). Throws VeskError
    // when the entry is missing or its content is damaged; no target is
    // left behind then.
    void extract(const QString &entryName, const QString &target) const;

private:
    [[noreturn]] void damaged(const QString &detail) const;

    QString m_path;
    struct zip *m_zip = nullptr;
};
