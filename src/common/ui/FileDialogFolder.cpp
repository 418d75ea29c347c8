#include "common/ui/FileDialogFolder.h"

#include <QDir>
#include <QFileInfo>

namespace FileDialogFolder {

namespace {
QString &folder()
{
    static QString site;
    return site;
}
} // namespace

void setSiteFolder(const QString &path)
{
    folder() = path;
}

QString siteFolder()
{
    return folder();
}

QString startPath(const QString &proposed)
{
    if (folder().isEmpty() || (!proposed.isEmpty() && QFileInfo(proposed).isAbsolute()))
        return proposed;
    return proposed.isEmpty() ? folder() : QDir(folder()).filePath(proposed);
}

} // namespace FileDialogFolder
