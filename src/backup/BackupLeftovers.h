#pragma once

#include <QString>
#include <QStringList>

// What a backup that was killed leaves in its target folder: the folder of
// table snapshots (".yedek-XXXXXX") and the half-written zip
// ("….zip.part", "….zip.part.XXXXXX"). Only a backup that holds the target
// folder's lock may sweep them: then no live backup owns any of them.
namespace BackupLeftovers {

QString snapshotFolderTemplate();
// The lock file that makes backups into one folder take turns.
QString lockFile(const QString &targetFolder);
// Removes every leftover; returns the names it could not remove.
QStringList sweep(const QString &targetFolder);

} // namespace BackupLeftovers
