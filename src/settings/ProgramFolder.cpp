#include "settings/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

ProgramFolder::ProgramFolder(const QString &path)
    : m_path(withTrailingSlash(QDir::cleanPath(QDir(path).absolutePath())))
{
}

QString ProgramFolder::withTrailingSlash(const QString &dir)
{
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/')))
        return dir;
    return dir + QLatin1Char('/');
}

namespace {
// An installed program (bin/ with share/vesk/ beside it) shares its folder
// with every user of the machine: a site's home never belongs there, even
// for an administrator who can write into it.
bool isInstalledProgram(const QString &exeDir)
{
    return QFileInfo(exeDir + QStringLiteral("/../share/vesk")).isDir();
}
} // namespace

ProgramFolder ProgramFolder::resolve(const QString &homeOption)
{
    if (!homeOption.isEmpty())
        return ProgramFolder(homeOption);
    const QString env = qEnvironmentVariable("VESK_HOME");
    if (!env.isEmpty())
        return ProgramFolder(env);
    const QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!exeDir.isEmpty() && QFileInfo(exeDir).isWritable() && !isInstalledProgram(exeDir))
        return ProgramFolder(exeDir);
    return ProgramFolder(QDir::homePath() + QStringLiteral("/.local/share/VESK"));
}
