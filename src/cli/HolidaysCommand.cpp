/*
 * Registers the `holidays` command. It validates `--year`, warns when religious holidays for that
 * year are outside `TurkishHolidays`' known range, and adds the year's holidays through
 * `HolidayTable`. It then prints each day that was newly added.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "common/TurkishLocale.h"
#include "definitions/HolidayTable.h"
#include "store/Database.h"

namespace {
int runHolidays(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Bir yılın resmi ve dini tatillerini tatil tablosuna ekler."));
    parser.addOption(QCommandLineOption(QStringLiteral("year"), QStringLiteral("Yıl."), QStringLiteral("YYYY")));
    CliHome::process(parser, arguments);

    bool ok = false;
    // A missing `--year` gives an empty string, so `ok` is false and the command fails with the
    // example usage.
    const int year = parser.value(QStringLiteral("year")).toInt(&ok);
    if (!ok || year < 1900 || year > 9999) {
        io.err << "vesk-cli holidays: --year geçerli bir yıl olmalı (örnek: --year 2026).\n";
        return CliExit::BadArguments;
    }
    // Only a warning: the command goes on and adds just the fixed holidays.
    if (!TurkishHolidays::knowsReligiousHolidays(year))
        io.err << "vesk-cli holidays: " << year << " yılının dini bayramları bilinmiyor ("
               << TurkishHolidays::FirstYear << '-' << TurkishHolidays::LastYear
               << "); yalnız sabit tatiller eklenir.\n";
    const ProgramSettings settings = CliHome::load(parser);
    Database db(settings.dataFile(), settings.rootFile());
    // `addYear` returns only days it actually added. An empty list means the year was already
    // defined, which is still reported with exit code `Ok`.
    const QList<TurkishHolidays::Day> added = HolidayTable(db).addYear(year);
    for (const TurkishHolidays::Day &d : added)
        io.out << TurkishLocale::formatDate(d.date) << ' ' << d.tip << ' ' << d.text << '\n';
    if (added.isEmpty())
        io.err << "vesk-cli holidays: " << year << " yılının tatilleri zaten tanımlı.\n";
    return CliExit::Ok;
}

const CliCommand command("holidays", "Bir yılın resmi ve dini tatillerini ekler.", &runHolidays);
} // namespace
