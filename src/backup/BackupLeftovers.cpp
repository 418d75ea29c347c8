#include "backup/BackupLeftovers.h"

#include <QDir>
#include <QFile>

namespace BackupLeftovers {

QString snapshotFolderTemplate()
{
    return QStringLiteral(".yedek-XXXXXX");
}

QString lockFile(const QString &targetFolder)
{
    return QDir(targetFolder).filePath(QStringLiteral(".yedek.lock"));
}

QStringList sweep(const QString &targetFolder)
{
    QStringList failed;
    const QDir dir(targetFolder);
    for (const QString &name :
         dir.entryList({QStringLiteral(".yedek-??????")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QDir snapshot(dir.filePath(name));
        if (!snapshot.removeRecursively())
            failed.append(name);
    }
    for (const QString &name : dir.entryList({QStringLiteral("*.zip.part"), QStringLiteral("*.zip.part.*")},
                                             QDir::Files | QDir::Hidden)) {
        if (!QFile::remove(dir.filePath(name)))
            failed.append(name);
    }
    return failed;
}

} // namespace BackupLeftovers
