/*
 * Computes the timesheet for a date range with the compute command. It reads --from and --to, lets
 * TimesheetRequest check the range, prepares the database and runs TimesheetRun. After the run
 * returns it records the request in the settings and saves them. It prints persons, rows and
 * milliseconds.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "common/TurkishLocale.h"
#include "store/PrepareDatabase.h"
#include "timesheet/TimesheetRun.h"

#include <QElapsedTimer>

namespace {
// Writes *date even on failure. The message tells a missing option (empty text) from an unreadable
// one.
bool readDate(const QCommandLineParser &parser, const char *option, QDate *date, CliIo &io)
{
    const QString name = QString::fromLatin1(option);
    const QString text = parser.value(name);
    *date = TurkishLocale::parseDate(text);
    if (date->isValid())
        return true;
    if (text.isEmpty())
        io.err << "vesk-cli compute: --" << name << " verilmeli (gg.aa.yyyy veya yyyy-aa-gg).\n";
    else
        io.err << "vesk-cli compute: --" << name << " tarihi okunamadı: '" << text
               << "' (gg.aa.yyyy veya yyyy-aa-gg).\n";
    return false;
}

int runCompute(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Açık dönemin puantajını hesaplar (Sonuc ve TopSonuc yeniden yazılır)."));
    parser.addOption(QCommandLineOption(QStringLiteral("from"), QStringLiteral("Başlangıç tarihi."), QStringLiteral("TARİH")));
    parser.addOption(QCommandLineOption(QStringLiteral("to"), QStringLiteral("Bitiş tarihi."), QStringLiteral("TARİH")));
    parser.addOption(QCommandLineOption(QStringLiteral("selected"),
                                        QStringLiteral("Yalnız seçilen personelin puantajı yapılsın.")));
    CliHome::process(parser, arguments);

    TimesheetRequest request;
    // The || stops at a bad --from, so --to is not read and only one message is printed.
    if (!readDate(parser, "from", &request.from, io) || !readDate(parser, "to", &request.to, io))
        return CliExit::BadArguments;
    request.selectedOnly = parser.isSet(QStringLiteral("selected"));
    // The range is checked before the home is loaded, so a bad range exits 2 without touching it.
    const QString rangeError = request.rangeError();
    if (!rangeError.isEmpty()) {
        io.err << "vesk-cli compute: " << rangeError << '\n';
        return CliExit::BadArguments;
    }

    ProgramSettings settings = CliHome::load(parser);
    ConsolePrompter prompter(io.err);
    PrepareDatabase(settings, prompter);
    QElapsedTimer timer;
    // Only the run itself is timed.
    timer.start();
    const TimesheetRun::Result result = TimesheetRun(settings).run(request);
    const qint64 ms = timer.elapsed();
    // The request is recorded and saved only after run() returns.
    TimesheetRun::recordInSettings(settings, request);
    SaveSettings(settings);
    io.out << result.persons << " kişi, " << result.rows << " satır, " << ms << " ms\n";
    return CliExit::Ok;
}

const CliCommand command("compute", "Puantajı hesaplar: --from TARİH --to TARİH [--selected].", &runCompute);
} // namespace
