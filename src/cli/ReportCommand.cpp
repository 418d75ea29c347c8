#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "common/TurkishLocale.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportKind.h"
#include "reports/output/ExportFormats.h"
#include "reports/output/PdfExport.h"
#include "store/PrepareDatabase.h"

#include <QElapsedTimer>

namespace {
void addOption(QCommandLineParser &parser, const char *name, const char *description, const char *value = nullptr)
{
    if (value)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(description), QString::fromUtf8(value)));
    else
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(description)));
}

// "1,5" → {1, 5}; false when a part is not a number in [low, high].
bool readNumbers(const QString &text, int low, int high, QList<int> *out)
{
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok || n < low || n > high)
            return false;
        out->append(n);
    }
    return true;
}

int listKinds(CliIo &io)
{
    for (const ReportKind &k : ReportKind::all()) {
        io.out << QStringLiteral("%1").arg(k.number, 2) << "  " << k.listText.trimmed() << '\n';
    }
    return CliExit::Ok;
}

int runReport(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Bir rapor hazırlar ve dosyaya yazar."));
    addOption(parser, "kind", "Rapor türü (--list türleri listeler).", "N");
    addOption(parser, "format", "Biçim: vrp, htm, rtf, xlsx, pdf, txt, csv, bmp, jpeg, png, svg.", "BİÇİM");
    addOption(parser, "out", "Yazılacak dosya.", "DOSYA");
    addOption(parser, "list", "Rapor türlerini listeler.");
    addOption(parser, "from", "Başlangıç tarihi (tek günlük raporlarda o gün).", "TARİH");
    addOption(parser, "to", "Bitiş tarihi.", "TARİH");
    addOption(parser, "from-time", "Başlangıç saati (ss:dd).", "SAAT");
    addOption(parser, "to-time", "Bitiş saati (ss:dd).", "SAAT");
    addOption(parser, "filter", "Yalnız seçilen personel.");
    addOption(parser, "summary", "Özet rapor.");
    addOption(parser, "overtime", "Fazla mesai sınıfları, örn. 1,5.", "LİSTE");
    addOption(parser, "class", "Fazla mesai sınıfı (1-5).", "N");
    addOption(parser, "leave", "İzin türü numaraları, örn. 1,3.", "LİSTE");
    addOption(parser, "entries", "Girişler.");
    addOption(parser, "exits", "Çıkışlar.");
    CliHome::process(parser, arguments);

    if (parser.isSet(QStringLiteral("list")))
        return listKinds(io);

    bool ok = false;
    const int kindNumber = parser.value(QStringLiteral("kind")).toInt(&ok);
    const ReportKind *kind = ok ? ReportKind::find(kindNumber) : nullptr;
    if (!kind) {
        io.err << "vesk-cli report: --kind 0 ile " << ReportKind::all().size() - 1 << " arasında bir sayı olmalı.\n";
        return CliExit::BadArguments;
    }
    const ExportFormatInfo *format = ExportFormats::byName(parser.value(QStringLiteral("format")));
    if (!format) {
        io.err << "vesk-cli report: --format tanınmadı: '" << parser.value(QStringLiteral("format")) << "'.\n";
        return CliExit::BadArguments;
    }
    if (!ExportFormat::offers(kind->exportMask, format->bit)) {
        io.err << "vesk-cli report: \"" << kind->listText.trimmed() << "\" raporu " << format->name
               << " biçiminde kaydedilemez.\n";
        return CliExit::BadArguments;
    }
    const QString out = parser.value(QStringLiteral("out"));
    const QString outError = CliHome::outputPathError(QStringLiteral("out"), out);
    if (!outError.isEmpty()) {
        io.err << "vesk-cli report: " << outError << '\n';
        return CliExit::BadArguments;
    }

    ReportRequest request;
    request.kind = kindNumber;
    request.filter = parser.isSet(QStringLiteral("filter"));
    request.summary = parser.isSet(QStringLiteral("summary"));
    const auto date = [&](const char *name, QDate *target) {
        const QString text = parser.value(QString::fromLatin1(name));
        if (text.isEmpty())
            return true;
        *target = TurkishLocale::parseDate(text);
        if (!target->isValid())
            io.err << "vesk-cli report: --" << name << " tarihi okunamadı: '" << text << "'.\n";
        return target->isValid();
    };
    const auto time = [&](const char *name, QTime *target) {
        const QString text = parser.value(QString::fromLatin1(name));
        if (text.isEmpty())
            return true;
        *target = TurkishLocale::parseTime(text);
        if (!target->isValid())
            io.err << "vesk-cli report: --" << name << " saati okunamadı: '" << text << "'.\n";
        return target->isValid();
    };
    if (!date("from", &request.from) || !date("to", &request.to) || !time("from-time", &request.fromTime)
        || !time("to-time", &request.toTime))
        return CliExit::BadArguments;
    if (kind->dates != ReportKind::Dates::None && !kind->hasEndDate())
        request.to = request.from;
    // No start time given: the form's own default (08:00 for the not-yet-in list).
    if (kind->dates == ReportKind::Dates::DayWithTime && !parser.isSet(QStringLiteral("from-time")))
        request.fromTime = QTime();
    if (parser.isSet(QStringLiteral("overtime"))) {
        QList<int> classes;
        if (!readNumbers(parser.value(QStringLiteral("overtime")), 1, 5, &classes) || classes.isEmpty()) {
            io.err << "vesk-cli report: --overtime 1 ile 5 arası sınıflar olmalı (örn. 1,5).\n";
            return CliExit::BadArguments;
        }
        request.overtime.fill(false);
        for (int c : classes)
            request.overtime.at(size_t(c - 1)) = true;
    }
    if (parser.isSet(QStringLiteral("class"))) {
        QList<int> one;
        if (!readNumbers(parser.value(QStringLiteral("class")), 1, 5, &one) || one.size() != 1) {
            io.err << "vesk-cli report: --class 1 ile 5 arasında olmalı.\n";
            return CliExit::BadArguments;
        }
        request.overtimeClass = one.first();
    }
    if (parser.isSet(QStringLiteral("leave")) && !readNumbers(parser.value(QStringLiteral("leave")), 0, 32767, &request.leaveTypes)) {
        io.err << "vesk-cli report: --leave izin türü numaraları olmalı (örn. 1,3).\n";
        return CliExit::BadArguments;
    }
    if (parser.isSet(QStringLiteral("entries")) || parser.isSet(QStringLiteral("exits"))) {
        request.entries = parser.isSet(QStringLiteral("entries"));
        request.exits = parser.isSet(QStringLiteral("exits"));
    }

    ProgramSettings settings = CliHome::load(parser);
    ConsolePrompter prompter(io.err);
    PrepareDatabase(settings, prompter);
    QElapsedTimer timer;
    timer.start();
    GeneratedReport report;
    qint64 generated = 0;
    QStringList files;
    if (format->bit == ExportFormat::Pdf) {
        // The PDF is written while the later pages are still being laid out.
        PdfExport::writeWhileGenerating(
            [&]() -> const ReportDocument & {
                report = ReportGenerator(settings).generate(request);
                generated = timer.elapsed();
                return *report.document;
            },
            out);
        files = QStringList{out};
    } else {
        report = ReportGenerator(settings).generate(request);
        generated = timer.elapsed();
        files = ExportFormats::write(*report.document, *format, out);
    }
    io.out << report.document->pageCount() << " sayfa, " << generated << " ms hazırlama, " << timer.elapsed() - generated
           << " ms yazma: " << files.join(QStringLiteral(", ")) << '\n';
    for (const QString &warning : report.warnings)
        io.err << "vesk-cli report: " << warning << '\n';
    return report.warnings.isEmpty() ? CliExit::Ok : CliExit::Failure;
}

const CliCommand command("report", "Rapor hazırlar: --kind N --format BİÇİM --out DOSYA [parametreler] | --list.",
                         &runReport);
} // namespace
