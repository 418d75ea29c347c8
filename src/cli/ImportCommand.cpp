/*
 * Registers the `import` command, which loads one terminal export file and writes its passes as
 * movements. The file format is chosen from the file name before settings are loaded. After
 * database preparation, the file is loaded and the import is confirmed through the
 * `ConsolePrompter`, whose answer is Yes only when `--yes` is given. `PunchFileImport::run` then
 * writes the rows and the count is printed.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "common/Clock.h"
#include "common/VeskError.h"
#include "punch/PunchFileImport.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

namespace {
int runImport(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Terminal aktarım dosyasındaki geçişleri hareketlere aktarır. Biçim dosya "
                                          "adından anlaşılır: TIME*.txt (FaceID) veya ASL_*.txt (VCHC07)."));
    parser.addOption(QCommandLineOption(QStringLiteral("yes"), QStringLiteral("Aktarım sorusunu Evet ile yanıtla.")));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Aktarılacak dosya."));
    CliHome::process(parser, arguments);

    const QStringList files = parser.positionalArguments();
    // Exactly one positional argument is accepted; none, or several, is a usage error.
    if (files.size() != 1) {
        io.err << "vesk-cli import: tek bir dosya verin (örnek: vesk-cli import --home KLASÖR --yes TIME0001.txt).\n";
        return CliExit::BadArguments;
    }
    // `formatForFileName` fills `format` only on success; the value-initialised `format` is never
    // used otherwise.
    PunchFileFormat format{};
    if (!PunchFileFormats::formatForFileName(files.first(), &format)) {
        io.err << "vesk-cli import: dosya biçimi adından anlaşılamadı: " << files.first()
               << " (TIME*.txt veya ASL_*.txt olmalı).\n";
        return CliExit::BadArguments;
    }

    ProgramSettings settings = CliHome::load(parser);
    // The prompter is given `Prompter::Yes` when `--yes` is set and `Prompter::No` otherwise.
    ConsolePrompter prompter(io.err, parser.isSet(QStringLiteral("yes")) ? Prompter::Yes : Prompter::No);
    PrepareDatabase(settings, prompter);
    const std::optional<PunchFile> file = PunchFileImport::load(files.first(), format, prompter);
    // An empty optional ends the command with `Failure` and no extra message here.
    if (!file)
        return CliExit::Failure;
    // A declined confirmation is not an error; it exits with `NothingToDo` and hints at `--yes`.
    if (!PunchFileImport::confirm(*file, prompter)) {
        io.err << "vesk-cli import: aktarım yapılmadı; onaylamak için --yes verin.\n";
        return CliExit::NothingToDo;
    }
    Database db(settings.dataFile(), settings.rootFile());
    PunchFileImport importer(settings.folder, db, Clock::system());
    int rows = 0;
    // A `VeskError` from the import is rethrown with a prefix stating the tables were not changed,
    // so it leaves this function instead of becoming an exit code here.
    try {
        rows = importer.run(*file);
    } catch (const VeskError &e) {
        throw VeskError(QStringLiteral("Aktarım yapılamadı, tablolar değiştirilmedi. ") + e.message());
    }
    io.out << PunchFileImport::finishedText(*file) << '\n';
    io.out << "Yazılan hareket: " << rows << '\n';
    return CliExit::Ok;
}

const CliCommand command("import", "TIME*.txt / ASL_*.txt terminal dosyasını hareketlere aktarır.", &runImport);
} // namespace
