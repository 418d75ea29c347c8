#include "cli/CliHome.h"

#include "common/VeskError.h"
#include "store/RestoreSwap.h"

#include <QDir>

namespace CliHome {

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

ProgramSettings load(const QCommandLineParser &parser)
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

} // namespace CliHome
