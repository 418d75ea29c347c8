#include "cli/CliHome.h"

#include "cli/CliCommand.h"
#include "common/VeskError.h"
#include "store/RestoreSwap.h"

#include <QDir>
#include <QFileInfo>

namespace CliHome {

namespace {
// The settings file, the root tables or the data tables at their usual
// place: any of them marks a folder the program has worked in.
bool isSite(const ProgramFolder &folder)
{
    return QFileInfo(folder.mainSettingsFile()).isFile()
        || QFileInfo(folder.veriDir() + QStringLiteral("VelmoraVESKKok.db")).isFile()
        || QFileInfo(folder.veriDir() + QStringLiteral("VelmoraVESK.db")).isFile();
}
} // namespace

void addOption(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(QStringLiteral("home"), QStringLiteral("Program klasörü (VESK_HOME yerine)."),
                                        QStringLiteral("DIR")));
}

void setUp(QCommandLineParser &parser, const QString &description)
{
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    addOption(parser);
}

void process(QCommandLineParser &parser, const QStringList &arguments)
{
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            throw CliRefusal(QStringLiteral("bilinmeyen seçenek '%1'; seçenekler için --help.").arg(unknown.first()),
                             CliExit::BadArguments);
        throw CliRefusal(QStringLiteral("seçenekler okunamadı (%1); seçenekler için --help.").arg(parser.errorText()),
                         CliExit::BadArguments);
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(CliExit::Ok);
}

ProgramSettings load(const QCommandLineParser &parser)
{
    const ProgramFolder folder = ProgramFolder::resolve(parser.value(QStringLiteral("home")));
    if (!isSite(folder))
        throw CliRefusal(QStringLiteral("%1 bir VESK klasörü değil (ayar dosyası ve tablolar yok). Yeni bir klasörü "
                                        "vesk-cli init hazırlar.")
                             .arg(QDir::toNativeSeparators(folder.path())),
                         CliExit::BadArguments);
    return ProgramSettings::forHome(folder);
}

ProgramSettings create(const QCommandLineParser &parser)
{
    const ProgramFolder folder = ProgramFolder::resolve(parser.value(QStringLiteral("home")));
    if (!QDir().mkpath(folder.path()))
        throw VeskError(QStringLiteral("Program klasörü oluşturulamadı: %1").arg(folder.path()));
    ProgramSettings settings = ProgramSettings::forHome(folder);
    // A restore cut off after its point of no return is finished before any
    // command opens the tables.
    RestoreSwap::recover(settings.dataFile());
    return settings;
}

QString outputPathError(const QString &option, const QString &path)
{
    if (path.trimmed().isEmpty())
        return QStringLiteral("--%1 bir dosya adı olmalı.").arg(option);
    if (path.contains(QChar::ReplacementCharacter))
        return QStringLiteral("--%1 geçerli UTF-8 olmayan bir ad; dosya adını Türkçe karakterleri bozmadan yazın.")
            .arg(option);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return QStringLiteral("--%1 %2 normal bir dosya değil (klasör, aygıt veya boru); başka bir dosya adı verin.")
            .arg(option, QDir::toNativeSeparators(path));
    return {};
}

} // namespace CliHome
