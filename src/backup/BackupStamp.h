#pragma once

#include <QString>
#include <QVersionNumber>

// The archive comment that marks a zip as this program's backup and names
// the version that wrote it, so a restore can tell a foreign zip and a zip of
// a newer version from its own.
namespace BackupStamp {

QString comment(const QVersionNumber &version);
QString currentComment();
QVersionNumber currentVersion();

// The version a comment names; null when the comment is not a stamp (older
// backups carry none).
QVersionNumber versionOf(const QString &comment);

} // namespace BackupStamp
