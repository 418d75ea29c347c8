/*
 * Builds a demo site with the demo command. It parses the person count, seed and date range and
 * checks each one. CliHome::create then makes the home folder if missing, the database is prepared
 * and DemoSite fills it. Settings are saved and the created counts printed.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "common/TurkishLocale.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"
#include "timesheet/demo/DemoSite.h"

namespace {
int runDemo(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Boş bir klasöre örnek bir işyeri kurar: tanımlar, personel, hareketler, "
                                          "izinler ve ek ücretler (aynı seçeneklerle hep aynı veriler)."));
    // Defaults of 30 persons and seed 1 apply when the options are absent.
    parser.addOption(QCommandLineOption(QStringLiteral("persons"), QStringLiteral("Personel sayısı."), QStringLiteral("N"),
                                        QStringLiteral("30")));
    parser.addOption(QCommandLineOption(QStringLiteral("from"), QStringLiteral("İlk gün."), QStringLiteral("TARİH")));
    parser.addOption(QCommandLineOption(QStringLiteral("to"), QStringLiteral("Son gün."), QStringLiteral("TARİH")));
    parser.addOption(QCommandLineOption(QStringLiteral("seed"), QStringLiteral("Rastgele tohum."), QStringLiteral("S"),
                                        QStringLiteral("1")));
    CliHome::process(parser, arguments);

    DemoSite::Options options;
    bool personsOk = false;
    bool seedOk = false;
    options.persons = parser.value(QStringLiteral("persons")).toInt(&personsOk);
    // toULongLong fails on negative or non-numeric text, e.g. "-1" or "x".
    options.seed = parser.value(QStringLiteral("seed")).toULongLong(&seedOk);
    options.from = TurkishLocale::parseDate(parser.value(QStringLiteral("from")));
    options.to = TurkishLocale::parseDate(parser.value(QStringLiteral("to")));
    // The range is inclusive: "1" and "100000" pass, while "0", "100001" and "abc" are refused.
    if (!personsOk || options.persons < 1 || options.persons > 100000) {
        io.err << "vesk-cli demo: --persons 1 ile 100000 arasında bir sayı olmalı.\n";
        return CliExit::BadArguments;
    }
    if (!seedOk) {
        io.err << "vesk-cli demo: --seed bir sayı olmalı.\n";
        return CliExit::BadArguments;
    }
    // from equal to to passes, giving a one-day range; only an end before the start is refused.
    if (!options.from.isValid() || !options.to.isValid() || options.to < options.from) {
        io.err << "vesk-cli demo: --from ve --to geçerli tarihler olmalı (gg.aa.yyyy veya yyyy-aa-gg) ve bitiş "
                  "başlangıçtan önce olmamalı.\n";
        return CliExit::BadArguments;
    }

    // create, not load: the command sets up a site, so a missing folder is made rather than
    // refused.
    ProgramSettings settings = CliHome::create(parser);
    ConsolePrompter prompter(io.err);
    PrepareDatabase(settings, prompter);
    Database db(settings.dataFile(), settings.rootFile());
    const DemoSite::Summary summary = DemoSite(db, settings.tableNames, options).build();
    // Settings are saved only after build() returns.
    SaveSettings(settings);
    io.out << summary.persons << " kişi, " << summary.punches << " hareket, " << summary.leaves << " izin, "
           << summary.payments << " ek ücret\n";
    return CliExit::Ok;
}

const CliCommand command("demo", "Örnek işyeri kurar: --persons N --from TARİH --to TARİH [--seed S].", &runDemo);
} // namespace
