#include "backup/BackupStamp.h"

namespace {
const QString Prefix = QStringLiteral("VESK yedek ");
}

namespace BackupStamp {

QString comment(const QVersionNumber &version)
{
    return Prefix + version.toString();
}

QVersionNumber currentVersion()
{
    return QVersionNumber::fromString(QStringLiteral(VESK_VERSION));
}

QString currentComment()
{
    return comment(currentVersion());
}

QVersionNumber versionOf(const QString &comment)
{
    if (!comment.startsWith(Prefix))
        return {};
    return QVersionNumber::fromString(comment.mid(Prefix.size()).trimmed());
}

} // namespace BackupStamp
