/*
 * Registers `leave-cards`, which moves passes made with leave cards into leave records through
 * `LeaveCardTransfer`. `--restart` also transfers leave already transferred before. A run that
 * selects nothing exits with `NothingToDo`. Otherwise it prints transferred over selected, for
 * example "3 / 5" when 3 of 5 selected passes were written.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "punch/LeaveCardTransfer.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

namespace {
int runLeaveCards(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("İzin kartı ile yapılan geçişleri izin kayıtlarına aktarır."));
    parser.addOption(QCommandLineOption(QStringLiteral("restart"),
                                        QStringLiteral("Baştan Başlat: daha önce aktarılmış izinleri tekrar aktarır.")));
    CliHome::process(parser, arguments);

    ProgramSettings settings = CliHome::load(parser);
    ConsolePrompter prompter(io.err);
    PrepareDatabase(settings, prompter);
    Database db(settings.dataFile(), settings.rootFile());
    LeaveCardTransfer transfer(db, settings.tableNames);
    // `run` receives true only when `--restart` is set.
    const LeaveCardTransfer::Result result = transfer.run(parser.isSet(QStringLiteral("restart")));
    // The check is on `selected`, not `transferred`. Zero transferred out of five selected still
    // counts as done and exits `Ok`.
    if (result.selected == 0) {
        io.err << "Aktarılacak İzin Kartı bulunamadı.\n";
        return CliExit::NothingToDo;
    }
    io.out << "Aktarılan İzin: " << result.transferred << " / " << result.selected << '\n';
    io.out << "Aktarım işlemi tamamlandı.\n";
    return CliExit::Ok;
}

const CliCommand command("leave-cards", "İzin kartı geçişlerini izin kayıtlarına aktarır (--restart: baştan).",
                         &runLeaveCards);
} // namespace
