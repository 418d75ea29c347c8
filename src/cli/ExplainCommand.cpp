/*
 * Registers the `explain` command, a read-only walk through why one person's timesheet came out as
 * it did for a day or a date range. It checks `--person`, `--date` and the optional `--to`, and
 * limits the range to `TimesheetExplainer::MaxDays` days. It then asks `TimesheetExplainer` for a
 * `Result` and prints each `DayExplanation`: the numbered reasoning steps, then the rows stored in
 * the timesheet when those are known. Errors raised as `VeskError` become exit code `Failure`.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "timesheet/SonucColumns.h"
#include "timesheet/TimesheetExplainer.h"

namespace {
// Parses the option with `TurkishLocale::parseDate`. On an invalid date it writes an error naming
// the option and the accepted forms, and returns false. `*date` is overwritten in both cases.
bool readDate(const QCommandLineParser &parser, const char *option, QDate *date, CliIo &io)
{
    const QString text = parser.value(QString::fromLatin1(option));
    *date = TurkishLocale::parseDate(text);
    if (date->isValid())
        return true;
    io.err << "vesk-cli explain: --" << option << " tarihi okunamadı: '" << text << "' (gg.aa.yyyy veya yyyy-aa-gg).\n";
    return false;
}

// Prints a header with the date and weekday, an optional stale note, then the steps numbered from
// 1.
void print(const DayExplanation &day, CliIo &io)
{
    io.out << TurkishLocale::formatDate(day.date) << ' ' << TurkishLocale::dayName(day.date.dayOfWeek()) << '\n';
    if (day.isStale())
        io.out << "  " << day.staleNote() << '\n';
    int n = 0;
    for (const ExplanationStep &step : day.steps)
        io.out << "  " << ++n << ". " << step.line() << '\n';
    // When the stored state is unknown, the stored-rows section is left out entirely. That differs
    // from known-but-empty, which prints "satır yok".
    if (!day.storedKnown)
        return;
    if (day.storedRows.empty())
        io.out << "  Puantajda: satır yok\n";
    for (const SonucRow &row : day.storedRows)
        io.out << "  Puantajda: " << SonucColumns::summary(row) << '\n';
}

int runExplain(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser,
                   QStringLiteral("Bir kişinin puantajının bir gün ya da aralık için neden öyle çıktığını "
                                  "adım adım anlatır (hiçbir şey yazmaz)."));
    parser.addOption(QCommandLineOption(QStringLiteral("person"), QStringLiteral("Personelin sicil numarası."),
                                        QStringLiteral("SICILNO")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("date"), QStringLiteral("Açıklanacak gün."), QStringLiteral("TARİH")));
    parser.addOption(QCommandLineOption(QStringLiteral("to"),
                                        QStringLiteral("Aralığın son günü (verilmezse yalnız --date)."),
                                        QStringLiteral("TARİH")));
    parser.process(arguments);

    // The value is trimmed, so an all-blank `--person` counts as missing.
    const QString sicilNo = parser.value(QStringLiteral("person")).trimmed();
    if (sicilNo.isEmpty()) {
        io.err << "vesk-cli explain: --person SICILNO verilmeli.\n";
        return CliExit::BadArguments;
    }
    if (!parser.isSet(QStringLiteral("date"))) {
        io.err << "vesk-cli explain: --date verilmeli (gg.aa.yyyy veya yyyy-aa-gg).\n";
        return CliExit::BadArguments;
    }
    QDate from;
    QDate to;
    if (!readDate(parser, "date", &from, io))
        return CliExit::BadArguments;
    // Without `--to`, the range is the single day `from`..`from`.
    to = from;
    if (parser.isSet(QStringLiteral("to")) && !readDate(parser, "to", &to, io))
        return CliExit::BadArguments;
    // `daysTo` is 0 for a single day, so the range may hold at most `MaxDays` days counting both
    // ends. A `--to` before `--date` is also rejected.
    if (to < from || from.daysTo(to) >= TimesheetExplainer::MaxDays) {
        io.err << "vesk-cli explain: --to, --date ile aynı gün ya da sonrası olmalı ve aralık en çok "
               << TimesheetExplainer::MaxDays << " gün olabilir.\n";
        return CliExit::BadArguments;
    }

    const ProgramSettings settings = CliHome::load(parser);
    // Only `VeskError` is caught and turned into `Failure`. Lines already printed for earlier days
    // stay on standard output.
    try {
        const TimesheetExplainer::Result r = TimesheetExplainer(settings).explainSicilNo(sicilNo, from, to);
        io.out << "Sicil " << r.sicilNo << ' ' << r.name << '\n';
        for (const DayExplanation &day : r.days)
            print(day, io);
    } catch (const VeskError &e) {
        io.err << "vesk-cli explain: " << e.message() << '\n';
        return CliExit::Failure;
    }
    return CliExit::Ok;
}

// Registers `explain` with its usage line.
const CliCommand command("explain", "Bir günün puantajını açıklar: --person SICILNO --date TARİH [--to TARİH].",
                         &runExplain);
} // namespace
