/*
 * Registers `movement`, which adds, changes or deletes one person's movement record by hand. It
 * validates the operation word, `--person`, and the times: `--at` always, and `--to` only for
 * `change`. It then prepares the database and resolves the registration number to a person through
 * `AuditTrailReader`. The edit goes through `MovementCorrection`, labelled with the command and
 * operation. Any error these calls raise leaves the function; only "Tamam." is printed on success.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "common/TurkishLocale.h"
#include "definitions/MovementCorrection.h"
#include "store/AuditTrailReader.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

namespace {

// A moment with its time of day: a date alone names no punch.
bool readMoment(const QCommandLineParser &parser, const char *option, Moment *moment, CliIo &io)
{
    const QString name = QString::fromLatin1(option);
    const QString text = parser.value(name).trimmed();
    *moment = text.contains(QLatin1Char(' ')) ? TurkishLocale::parseDateTime(text) : Moment();
    if (!moment->isEmpty())
        return true;
    // An empty value and an unreadable one get different messages; both show the expected form.
    if (text.isEmpty())
        io.err << "vesk-cli movement: --" << name << " verilmeli (\"yyyy-aa-gg ss:dd\").\n";
    else
        io.err << "vesk-cli movement: --" << name << " okunamadı: '" << text << "' (\"yyyy-aa-gg ss:dd\").\n";
    return false;
}

int runMovement(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Bir personelin hareket kaydını elle ekler, değiştirir ya da siler "
                                          "(personel penceresiyle aynı denetimler, DUZ işareti ve değişiklik geçmişi)."));
    parser.addPositionalArgument(QStringLiteral("işlem"), QStringLiteral("add, change ya da delete"));
    parser.addOption(QCommandLineOption(QStringLiteral("person"), QStringLiteral("Personelin sicil numarası."),
                                        QStringLiteral("SICILNO")));
    parser.addOption(QCommandLineOption(QStringLiteral("at"), QStringLiteral("Hareketin zamanı (değiştirmede eski zamanı)."),
                                        QStringLiteral("ZAMAN")));
    parser.addOption(QCommandLineOption(QStringLiteral("to"), QStringLiteral("Değiştirmede yeni zaman."),
                                        QStringLiteral("ZAMAN")));
    parser.process(arguments);

    const QStringList words = parser.positionalArguments();
    // Anything other than exactly one positional word leaves `operation` empty, which fails the
    // check below.
    const QString operation = words.size() == 1 ? words.first() : QString();
    if (operation != QLatin1String("add") && operation != QLatin1String("change") && operation != QLatin1String("delete")) {
        io.err << "vesk-cli movement: işlem add, change ya da delete olmalı.\n";
        return CliExit::BadArguments;
    }
    const QString sicilNo = parser.value(QStringLiteral("person")).trimmed();
    if (sicilNo.isEmpty()) {
        io.err << "vesk-cli movement: --person SICILNO verilmeli.\n";
        return CliExit::BadArguments;
    }
    Moment at;
    Moment to;
    // `--at` is required for all three operations; for `change` it is the old time.
    if (!readMoment(parser, "at", &at, io))
        return CliExit::BadArguments;
    if (operation == QLatin1String("change") && !readMoment(parser, "to", &to, io))
        return CliExit::BadArguments;
    // `--to` given to `add` or `delete` is rejected, not ignored.
    if (operation != QLatin1String("change") && parser.isSet(QStringLiteral("to"))) {
        io.err << "vesk-cli movement: --to yalnız change ile verilir.\n";
        return CliExit::BadArguments;
    }

    const ProgramSettings settings = CliHome::load(parser);
    ConsolePrompter prompter(io.err);
    PrepareDatabase(settings, prompter);
    Database db(settings.dataFile(), settings.rootFile());
    const qint64 person = AuditTrailReader::personBySicilNo(db, settings.tableNames, sicilNo);
    // The correction is labelled with the command and operation, for example "vesk-cli movement
    // delete".
    MovementCorrection correction(db, settings.tableNames, QStringLiteral("vesk-cli movement ") + operation);
    // `add` posts with an empty old `Moment`. `change` posts from `at` to `to`. `delete` removes
    // the record at `at`.
    if (operation == QLatin1String("add"))
        correction.post(person, Moment(), at);
    else if (operation == QLatin1String("change"))
        correction.post(person, at, to);
    else
        correction.remove(person, at);
    io.out << "Tamam.\n";
    return CliExit::Ok;
}

const CliCommand command("movement", "Elle hareket: add|change|delete --person SICILNO --at ZAMAN [--to ZAMAN].",
                         &runMovement);
} // namespace
