/*
 * Registers `init`, which creates settings through `CliHome::create` and prepares the tables. It
 * then saves the settings and prints each line of the preparation report, or a single "tables up
 * to date" line with the data file when the report is empty.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "store/PrepareDatabase.h"

namespace {
int runInit(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Ayarları yükler, tabloları oluşturur veya günceller."));
    CliHome::process(parser, arguments);

    ProgramSettings settings = CliHome::create(parser);
    ConsolePrompter prompter(io.err);
    const PrepareReport report = PrepareDatabase(settings, prompter);
    // Settings are saved only after `PrepareDatabase` has returned.
    SaveSettings(settings);
    for (const QString &line : report.lines)
        io.out << line << '\n';
    if (report.lines.isEmpty())
        io.out << "tablolar güncel: " << settings.dataFile() << '\n';
    return CliExit::Ok;
}

const CliCommand command("init", "Ayarları ve tabloları hazırlar (yoksa oluşturur, eskiyse günceller).", &runInit);
} // namespace
