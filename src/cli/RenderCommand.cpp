#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "reports/engine/ReportDocument.h"
#include "reports/output/ExportFormats.h"
#include "reports/output/VrpFile.h"

namespace {
int runRender(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Kaydedilmiş bir raporu (.vrp) PDF veya PNG olarak yeniden çizer."));
    parser.addOption(QCommandLineOption(QStringLiteral("in"), QStringLiteral("Kaydedilmiş rapor."), QStringLiteral("DOSYA")));
    parser.addOption(QCommandLineOption(QStringLiteral("format"), QStringLiteral("pdf veya png."), QStringLiteral("BİÇİM")));
    parser.addOption(QCommandLineOption(QStringLiteral("out"), QStringLiteral("Yazılacak dosya."), QStringLiteral("DOSYA")));
    parser.process(arguments);

    const QString format = parser.value(QStringLiteral("format")).toLower();
    if (format != QStringLiteral("pdf") && format != QStringLiteral("png")) {
        io.err << "vesk-cli render: --format pdf veya png olmalı.\n";
        return CliExit::BadArguments;
    }
    if (parser.value(QStringLiteral("in")).isEmpty() || parser.value(QStringLiteral("out")).isEmpty()) {
        io.err << "vesk-cli render: --in ve --out verilmeli.\n";
        return CliExit::BadArguments;
    }
    const auto document = VrpFile::load(parser.value(QStringLiteral("in")));
    const QStringList files = ExportFormats::write(*document, *ExportFormats::byName(format), parser.value(QStringLiteral("out")));
    io.out << document->pageCount() << " sayfa: " << files.join(QStringLiteral(", ")) << '\n';
    return CliExit::Ok;
}

const CliCommand command("render", "Kaydedilmiş raporu çizer: --in DOSYA.vrp --format pdf|png --out DOSYA.", &runRender);
} // namespace
