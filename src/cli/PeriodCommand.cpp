/*
 * Registers `period`, which switches to a carried-over month's data or returns to the current
 * data. Exactly one of `--open yyyy-aa` and `--current` is required. The month's archive table
 * must already exist in the data location. The switch is done by `PeriodSwitch`, and the table
 * names from settings are printed afterwards. Returning always exits `Ok`; opening exits `Ok` only
 * when the switch reports `Done`.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "common/Clock.h"
#include "common/TurkishLocale.h"
#include "period/PeriodSwitch.h"
#include "settings/PeriodTableNames.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

namespace {
// Prints seven table names on one line, in a fixed order: persons, shifts, leave records,
// movements, underground, daily results, total results.
void printNames(const ProgramSettings &s, CliIo &io)
{
    const PeriodTableNames &n = s.tableNames;
    io.out << n.persons() << ' ' << n.shifts() << ' ' << n.leaveRecords() << ' ' << n.movements() << ' '
           << n.underground() << ' ' << n.dailyResults() << ' ' << n.totalResults() << '\n';
}

int runPeriod(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Devredilmiş bir ayın bilgilerine geçer ya da güncel bilgilere döner: "
                                          "ayın saklı puantaj sonuçları sonuç tablolarına alınır, dönüşte "
                                          "güncel sonuçlar geri gelir."));
    parser.addOption(QCommandLineOption(QStringLiteral("open"), QStringLiteral("Geçilecek ay (yyyy-aa)."),
                                        QStringLiteral("AY")));
    parser.addOption(QCommandLineOption(QStringLiteral("current"), QStringLiteral("Güncel bilgilere dön.")));
    CliHome::process(parser, arguments);

    const bool open = parser.isSet(QStringLiteral("open"));
    const bool current = parser.isSet(QStringLiteral("current"));
    // Rejects both flags together and neither flag alike.
    if (open == current) {
        io.err << "vesk-cli period: --open yyyy-aa ya da --current verilmeli (yalnız biri).\n";
        return CliExit::BadArguments;
    }
    ProgramSettings settings = CliHome::load(parser);
    ConsolePrompter prompter(io.err);
    PrepareDatabase(settings, prompter);
    PeriodSwitch periodSwitch(settings, prompter, Clock::system());
    // Returning does not read `--open`, so no month is parsed on this path.
    if (current) {
        periodSwitch.returnToCurrent();
        printNames(settings, io);
        return CliExit::Ok;
    }
    // Appending "-01" turns yyyy-aa into an ISO date. A month of 13, or a wrong form, gives an
    // invalid date.
    const QDate month = QDate::fromString(parser.value(QStringLiteral("open")) + QStringLiteral("-01"), Qt::ISODate);
    if (!month.isValid()) {
        io.err << "vesk-cli period: --open yyyy-aa biçiminde verilmeli (örnek: --open 2011-05).\n";
        return CliExit::BadArguments;
    }
    // A temporary `Database` checks that the month's archive table for "Per" exists before any
    // switch is attempted.
    if (!Database(settings.dataFile(), settings.rootFile())
             .tableExists(Location::Data, PeriodTableNames::archiveName(month, QStringLiteral("Per")))) {
        io.err << "vesk-cli period: " << month.toString(QStringLiteral("yyyy-MM"))
               << " devredilmemiş; önce 'vesk-cli carry-over' ile devredin.\n";
        return CliExit::BadArguments;
    }
    // The label is the year, two spaces, then the Turkish month name.
    const QString line = QString::number(month.year()) + QStringLiteral("  ") + TurkishLocale::monthName(month.month());
    const PeriodSwitch::Result result = periodSwitch.openMonth(month, line);
    printNames(settings, io);
    // Any result other than `Done` exits with `NothingToDo`, after the table names have been
    // printed.
    return result == PeriodSwitch::Result::Done ? CliExit::Ok : CliExit::NothingToDo;
}

const CliCommand command("period", "Devredilmiş aya geçer (--open yyyy-aa) ya da güncele döner (--current).",
                         &runPeriod);
} // namespace
