/*
 * Loads meal credits for all persons or the selected ones. Exactly one of --add N or --set N is
 * required, parsed as an integer. The person record keys from BulkPersons then go to
 * CafeteriaStore::loadCredits in one call, which adds N or sets the credit to N. A store error
 * ends in Failure, and an empty person list in NothingToDo.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "common/VeskError.h"
#include "definitions/BulkPersons.h"
#include "punch/CafeteriaStore.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

namespace {
int runCredits(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Yemek kredisi yükler: herkese, ya da --selected ile seçilen personele, "
                                          "kalan krediye N ekler (--add) veya krediyi N yapar (--set). "
                                          "Tek işlemdir: ya hepsi yazılır ya hiçbiri."));
    parser.addOption(QCommandLineOption(QStringLiteral("add"), QStringLiteral("Kalan krediye N ekle."), QStringLiteral("N")));
    parser.addOption(QCommandLineOption(QStringLiteral("set"), QStringLiteral("Kalan krediyi N yap."), QStringLiteral("N")));
    parser.addOption(QCommandLineOption(QStringLiteral("selected"),
                                        QStringLiteral("Yalnız seçilen personele uygula (PerSec listesi).")));
    // QCommandLineParser::process is used directly, so Qt itself prints an unknown-option error
    // and exits the program.
    parser.process(arguments);

    const bool add = parser.isSet(QStringLiteral("add"));
    // Both options given or both missing give equal booleans and are refused.
    if (add == parser.isSet(QStringLiteral("set"))) {
        io.err << "vesk-cli credits: --add N veya --set N seçeneklerinden biri verilmeli.\n";
        return CliExit::BadArguments;
    }
    bool ok = false;
    const QString amountText = parser.value(add ? QStringLiteral("add") : QStringLiteral("set"));
    // toInt also takes a sign: "-5" gives -5, which goes on to the store as it is.
    const int amount = amountText.toInt(&ok);
    if (!ok) {
        io.err << "vesk-cli credits: kredi bir tam sayı olmalı: '" << amountText << "'.\n";
        return CliExit::BadArguments;
    }

    ProgramSettings settings = CliHome::load(parser);
    ConsolePrompter prompter(io.err);
    PrepareDatabase(settings, prompter);
    Database db(settings.dataFile(), settings.rootFile());
    const bool selected = parser.isSet(QStringLiteral("selected"));
    const QList<qint64> keys =
        BulkPersons::recordKeys(db, settings.tableNames, selected ? BulkPersonChoice::Selected : BulkPersonChoice::All);
    // No store call is made when the list is empty, so nothing is written.
    if (keys.isEmpty()) {
        io.err << (selected ? "Seçilen personel yok.\n" : "Personel yok.\n");
        return CliExit::NothingToDo;
    }
    try {
        const int written = CafeteriaStore(db, settings.tableNames)
                                .loadCredits(keys, add ? CafeteriaStore::CreditLoad::Add : CafeteriaStore::CreditLoad::Set,
                                             amount);
        // `written` is the count returned by loadCredits.
        io.out << written << " kişinin kredisi " << (add ? "artırıldı (+" : "eşitlendi (") << amount << ").\n";
    } catch (const VeskError &e) {
        io.err << "vesk-cli credits: " << e.message() << '\n';
        return CliExit::Failure;
    }
    return CliExit::Ok;
}

const CliCommand command("credits", "Yemek kredisi yükler: --add N | --set N [--selected].", &runCredits);
} // namespace
