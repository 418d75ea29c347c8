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

ProgramFolder ProgramFolder::resolve(const QString &homeOption)
{
    if (!homeOption.isEmpty())
        return ProgramFolder(homeOption);
    const QString env = qEnvironmentVariable("VESK_HOME");
    if (!env.isEmpty())
        return ProgramFolder(env);
    const QString exeDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!exeDir.isEmpty() && QFileInfo(exeDir).isWritable())
        return ProgramFolder(exeDir);
    return ProgramFolder(QDir::homePath() + QStringLiteral("/.local/share/VESK"));
}
