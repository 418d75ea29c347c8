/*
 * Registers `payroll`, which writes the payroll export file and its description file without
 * preparing a report. The target is `--out` when given, otherwise the "Dosya" path from settings.
 * `PayrollExport::writeFile` returns how many persons were written. That count is printed with the
 * target path in native separators.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "reports/PayrollExport.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

#include <QDir>

namespace {
int runPayroll(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Bordro aktarım dosyasını ve açıklama dosyasını yazar (rapor hazırlamadan)."));
    parser.addOption(QCommandLineOption(QStringLiteral("out"),
                                        QStringLiteral("Aktarım dosyası (verilmezse ayarlardaki \"Dosya\")."),
                                        QStringLiteral("DOSYA")));
    parser.process(arguments);

    ProgramSettings settings = CliHome::load(parser);
    ConsolePrompter prompter(io.err);
    PrepareDatabase(settings, prompter);
    // A given `--out` replaces `settings.dosya`; the settings value is not changed by this.
    const QString target = parser.isSet(QStringLiteral("out")) ? parser.value(QStringLiteral("out")) : settings.dosya;
    Database db(settings.dataFile(), settings.rootFile());
    // `secilenlerRapor` from settings is passed on unchanged to `writeFile`.
    const int persons = PayrollExport::writeFile(db, settings.tableNames, settings.secilenlerRapor, target);
    io.out << persons << " kişi: " << QDir::toNativeSeparators(target) << '\n';
    return CliExit::Ok;
}

const CliCommand command("payroll", "Bordro aktarım dosyasını yazar: [--out DOSYA].", &runPayroll);
} // namespace
