/*
 * Registers `render`, which redraws a saved `.vrp` report as PDF or PNG. It checks the format, the
 * input and the output path. It refuses an output that resolves to the input file, then loads the
 * document with `VrpFile`. `ExportFormats` writes it, and the command prints the page count and
 * the written file names.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "reports/engine/ReportDocument.h"
#include "reports/output/ExportFormats.h"
#include "reports/output/VrpFile.h"

#include <QFileInfo>

namespace {
int runRender(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Kaydedilmiş bir raporu (.vrp) PDF veya PNG olarak yeniden çizer."));
    parser.addOption(QCommandLineOption(QStringLiteral("in"), QStringLiteral("Kaydedilmiş rapor."), QStringLiteral("DOSYA")));
    parser.addOption(QCommandLineOption(QStringLiteral("format"), QStringLiteral("pdf veya png."), QStringLiteral("BİÇİM")));
    parser.addOption(QCommandLineOption(QStringLiteral("out"), QStringLiteral("Yazılacak dosya."), QStringLiteral("DOSYA")));
    CliHome::process(parser, arguments);

    // The format is lower-cased, so "PDF" and "Png" are accepted.
    const QString format = parser.value(QStringLiteral("format")).toLower();
    if (format != QStringLiteral("pdf") && format != QStringLiteral("png")) {
        io.err << "vesk-cli render: --format pdf veya png olmalı.\n";
        return CliExit::BadArguments;
    }
    const QString in = parser.value(QStringLiteral("in"));
    const QString out = parser.value(QStringLiteral("out"));
    if (in.isEmpty()) {
        io.err << "vesk-cli render: --in verilmeli.\n";
        return CliExit::BadArguments;
    }
    // A non-empty string from `outputPathError` is the reason the output path is refused.
    const QString outError = CliHome::outputPathError(QStringLiteral("out"), out);
    if (!outError.isEmpty()) {
        io.err << "vesk-cli render: " << outError << '\n';
        return CliExit::BadArguments;
    }
    // The drawing would replace the saved report it was drawn from.
    const QFileInfo inInfo(in);
    const QFileInfo outInfo(out);
    // Matching absolute paths catches an output that does not exist yet. When the output exists,
    // canonical paths also catch links or other spellings of the same file.
    if (inInfo.absoluteFilePath() == outInfo.absoluteFilePath()
        || (outInfo.exists() && inInfo.canonicalFilePath() == outInfo.canonicalFilePath())) {
        io.err << "vesk-cli render: --out ile --in aynı dosya; kaydedilmiş raporun üzerine yazılmaz, başka bir ad "
                  "verin.\n";
        return CliExit::BadArguments;
    }
    const auto document = VrpFile::load(in);
    // `byName` is dereferenced directly; `format` has already been restricted to "pdf" or "png".
    // The returned list may hold several files, all of which are printed.
    const QStringList files = ExportFormats::write(*document, *ExportFormats::byName(format), out);
    io.out << document->pageCount() << " sayfa: " << files.join(QStringLiteral(", ")) << '\n';
    return CliExit::Ok;
}

const CliCommand command("render", "Kaydedilmiş raporu çizer: --in DOSYA.vrp --format pdf|png --out DOSYA.", &runRender);
} // namespace
