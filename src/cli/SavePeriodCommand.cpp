#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "store/Database.h"
#include "timesheet/PeriodSave.h"

namespace {
int runSavePeriod(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Son puantaj sonuçlarını bir yıl ve ay adıyla saklar."));
    parser.addOption(QCommandLineOption(QStringLiteral("year"), QStringLiteral("Yıl."), QStringLiteral("Y")));
    parser.addOption(QCommandLineOption(QStringLiteral("month"), QStringLiteral("Ay (1-12)."), QStringLiteral("M")));
    parser.addOption(QCommandLineOption(QStringLiteral("overwrite"), QStringLiteral("Önceki kaydın üzerine yaz.")));
    CliHome::process(parser, arguments);

    bool yearOk = false;
    bool monthOk = false;
    const int year = parser.value(QStringLiteral("year")).toInt(&yearOk);
    const int month = parser.value(QStringLiteral("month")).toInt(&monthOk);
    if (!yearOk || !monthOk || year <= 0 || month < 1 || month > 12) {
        io.err << "vesk-cli save-period: --year ve --month geçerli olmalı (örnek: --year 2024 --month 3).\n";
        return CliExit::BadArguments;
    }
    const ProgramSettings settings = CliHome::load(parser);
    Database db(settings.dataFile(), settings.rootFile());
    PeriodSave save(db, settings.tableNames);
    ConsolePrompter prompter(io.err, parser.isSet(QStringLiteral("overwrite")) ? Prompter::Yes : Prompter::No);
    if (save.save(year, month, prompter) == PeriodSave::Result::Declined) {
        io.err << "vesk-cli save-period: " << PeriodSave::dailyName(year, month)
               << " daha önce kaydedilmiş; üzerine yazmak için --overwrite verin.\n";
        return CliExit::NothingToDo;
    }
    io.out << PeriodSave::dailyName(year, month) << ' ' << PeriodSave::totalsName(year, month) << '\n';
    return CliExit::Ok;
}

const CliCommand command("save-period", "Puantaj sonuçlarını Sc/Tm + yyyymm olarak saklar.", &runSavePeriod);
} // namespace
