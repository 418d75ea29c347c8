#include "backup/BackupFileList.h"

#include "settings/ProgramSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

namespace {

// Inside the program folder: "Veri/VelmoraVESK.db". Elsewhere the whole path
// without its root, as zip tools store folder names.
QString entryNameFor(const QString &path, const QString &programFolder)
{
    const QString clean = QDir::cleanPath(path);
    const QString base = QDir::cleanPath(programFolder) + QLatin1Char('/');
    if (clean.startsWith(base))
        return clean.mid(base.size());
    QString name = clean;
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return name;
}

QStringList filesUnder(const QString &folder, const QString &pattern)
{
    QStringList files;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return files;
    QDirIterator it(folder, {pattern}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

} // namespace

BackupFileList::Folders BackupFileList::foldersOf(const ProgramSettings &settings)
{
    return {settings.folder.path(), settings.veriTabani, settings.rootFile(), settings.folder.depoDir()};
}

QList<BackupFile> BackupFileList::collect(const Folders &folders)
{
    QList<BackupFile> files;
    QSet<QString> seen;
    auto add = [&](const QString &path, bool isDatabase) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (canonical.isEmpty() || seen.contains(canonical))
            return;
        seen.insert(canonical);
        files.append({QFileInfo(path).absoluteFilePath(), entryNameFor(QFileInfo(path).absoluteFilePath(),
                                                                       folders.programFolder),
                      isDatabase});
    };
    for (const QString &f : filesUnder(folders.dataFolder, QStringLiteral("*.db")))
        add(f, true);
    if (QFileInfo(folders.rootFile).isFile())
        add(folders.rootFile, true);
    for (const QString &f : filesUnder(folders.dataFolder, QStringLiteral("*.mb")))
        add(f, false);
    for (const QString &f : filesUnder(folders.depoFolder, QStringLiteral("*.txt")))
        add(f, false);
    return files;
}

bool BackupFileList::isCompressedType(const QString &fileName)
{
    static const QSet<QString> types = {QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("z"),
                                        QStringLiteral("zip"), QStringLiteral("zoo"), QStringLiteral("arc"),
                                        QStringLiteral("lzh"), QStringLiteral("arj"), QStringLiteral("taz"),
                                        QStringLiteral("tgz"), QStringLiteral("lha")};
    return types.contains(QFileInfo(fileName).suffix().toLower());
}
