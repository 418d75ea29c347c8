#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "common/TurkishLocale.h"
#include "store/AuditTrailReader.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

namespace {

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

bool readDate(const QCommandLineParser &parser, const char *option, QDate *date, CliIo &io)
{
    const QString name = QString::fromLatin1(option);
    if (!parser.isSet(name))
        return true;
    *date = TurkishLocale::parseDate(parser.value(name));
    if (date->isValid())
        return true;
    io.err << "vesk-cli audit: --" << name << " tarihi okunamadı: '" << parser.value(name)
           << "' (gg.aa.yyyy veya yyyy-aa-gg).\n";
    return false;
}

int runAudit(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Elle yapılan değişikliklerin geçmişini listeler."));
    parser.addOption(QCommandLineOption(QStringLiteral("from"), QStringLiteral("Bu tarihten (değişikliğin tarihi)."),
                                        QStringLiteral("TARİH")));
    parser.addOption(QCommandLineOption(QStringLiteral("to"), QStringLiteral("Bu tarihe kadar."), QStringLiteral("TARİH")));
    parser.addOption(QCommandLineOption(QStringLiteral("person"), QStringLiteral("Yalnız bu sicil numaralı personel."),
                                        QStringLiteral("SICILNO")));
    parser.addOption(QCommandLineOption(QStringLiteral("table"), QStringLiteral("Yalnız bu tablo (Kayitlar, Izinler, ...)."),
                                        QStringLiteral("TABLO")));
    parser.addOption(QCommandLineOption(QStringLiteral("format"), QStringLiteral("Biçim: text (öntanımlı) ya da csv."),
                                        QStringLiteral("BİÇİM"), QStringLiteral("text")));
    parser.process(arguments);

    AuditFilter filter;
    if (!readDate(parser, "from", &filter.changedFrom, io) || !readDate(parser, "to", &filter.changedTo, io))
        return CliExit::BadArguments;
    if (filter.changedFrom.isValid() && filter.changedTo.isValid() && filter.changedTo < filter.changedFrom) {
        io.err << "vesk-cli audit: --to tarihi --from tarihinden önce olamaz.\n";
        return CliExit::BadArguments;
    }
    const QString format = parser.value(QStringLiteral("format"));
    if (format != QLatin1String("text") && format != QLatin1String("csv")) {
        io.err << "vesk-cli audit: --format text ya da csv olmalı.\n";
        return CliExit::BadArguments;
    }
    filter.table = parser.value(QStringLiteral("table")).trimmed();

    const ProgramSettings settings = CliHome::load(parser);
    ConsolePrompter prompter(io.err);
    PrepareDatabase(settings, prompter);
    Database db(settings.dataFile(), settings.rootFile());
    if (parser.isSet(QStringLiteral("person")))
        filter.persons = {AuditTrailReader::personBySicilNo(db, settings.tableNames, parser.value(QStringLiteral("person")))};
    const QList<AuditEntry> entries = AuditTrailReader::read(db, settings.tableNames, filter);

    if (format == QLatin1String("csv")) {
        QStringList header;
        for (const QString &caption : AuditTrailReader::captions())
            header.append(csvField(caption));
        io.out << header.join(QLatin1Char(',')) << '\n';
        for (const AuditEntry &e : entries) {
            QStringList fields;
            for (const QString &value : AuditTrailReader::values(e))
                fields.append(csvField(value));
            io.out << fields.join(QLatin1Char(',')) << '\n';
        }
        return CliExit::Ok;
    }
    for (const AuditEntry &e : entries) {
        const QString who = e.sicilNo.isEmpty() ? QString() : QStringLiteral(" [%1 %2]").arg(e.sicilNo, e.name);
        io.out << e.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << "  " << e.user << '@' << e.workstation << "  "
               << e.action << ' ' << e.table << ' ' << e.row << who << "  " << (e.before.isEmpty() ? QStringLiteral("-") : e.before)
               << " -> " << (e.after.isEmpty() ? QStringLiteral("-") : e.after) << "  (" << e.command << ")\n";
    }
    if (entries.isEmpty())
        io.err << "Bu seçime uyan değişiklik yok.\n";
    return CliExit::Ok;
}

const CliCommand command("audit", "Değişiklik geçmişini listeler: [--from --to TARİH] [--person SICILNO] [--table] "
                                  "[--format csv].",
                         &runAudit);
} // namespace
