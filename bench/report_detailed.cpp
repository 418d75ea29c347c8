// The detailed report (kind 0) of 1,000 persons × one month, end to end:
// generation from the result tables (pages per second, time until the
// preview can paint its first page while the rest is generated), its PDF
// and the spreadsheet copy as XLSX.
#include "common/Progress.h"
#include "common/Prompter.h"
#include "reports/ReportGenerator.h"
#include "reports/engine/PageSinkScope.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/SpreadsheetMirror.h"
#include "reports/output/PagePainter.h"
#include "reports/output/PdfExport.h"
#include "reports/output/XlsxExport.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace {
long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// A month of results: weekdays worked (some with overtime, some corrected,
// a night shift crossing midnight), weekends off, a leave day now and then.
void fill(ProgramSettings &settings, int persons)
{
    Database db(settings.dataFile(), settings.rootFile());
    Transaction t(db);
    const auto &names = settings.tableNames;
    const QString person = Database::qualified(Location::Data, names.persons());
    const QString sonuc = Database::qualified(Location::Data, names.dailyResults());
    const QString top = Database::qualified(Location::Data, names.totalResults());
    db.exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\", \"Kisa\") VALUES (1, 'Yıllık İzin', 'Yİ')")
                .arg(Database::qualified(Location::Data, QStringLiteral("Izin"))));
    for (int p = 1; p <= persons; ++p) {
        const QString name = QStringLiteral("Gülşen Öztürk %1").arg(p);
        db.exec(QStringLiteral("INSERT INTO %1 (\"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\") VALUES (?, 'Gülşen', ?, ?)").arg(person),
                {p, QStringLiteral("Öztürk %1").arg(p), QStringLiteral("S%1").arg(p, 6, 10, QLatin1Char('0'))});
        qint64 cal = 0;
        for (int d = 1; d <= 31; ++d) {
            const QString day = QStringLiteral("2024-03-%1").arg(d, 2, 10, QLatin1Char('0'));
            const int gun = (d + 3) % 7 + 1; // 1 March 2024 was a Friday
            const bool weekend = gun >= 6;
            const bool leave = !weekend && (p + d) % 23 == 0;
            const bool night = !weekend && !leave && (p + d) % 11 == 0;
            const int gunTip = weekend ? 3 : leave ? 7 : 50;
            const int minutes = gunTip == 50 ? 480 + (d % 3) * 30 : 0;
            cal += minutes;
            const QString out = night ? QStringLiteral("2024-03-%1 00:10:00").arg(d + 1, 2, 10, QLatin1Char('0'))
                                      : QString(day + QStringLiteral(" 17:%1:00")).arg((d % 3) * 30 % 60, 2, 10, QLatin1Char('0'));
            db.exec(QStringLiteral("INSERT INTO %1 (\"Sicil\", \"AdSoyad\", \"BasTarih\", \"Giris\", \"Cikis\", \"GunTip\", \"Gun\", "
                                   "\"Cal\", \"Normal\", \"Fazla1\", \"GirisIzinTip\", \"GirisIzin\", \"GIRDUZ\", \"GunTip2\", \"SSK\") "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)")
                        .arg(sonuc),
                    {p, name, QString(day + QStringLiteral(" 00:00:00")),
                     gunTip == 50 ? QVariant(QString(day + (night ? QStringLiteral(" 16:00:00") : QStringLiteral(" 08:00:00"))))
                                  : QVariant(),
                     gunTip == 50 ? QVariant(out) : QVariant(), gunTip, gun, minutes, std::min(minutes, 450),
                     std::max(0, minutes - 450), leave ? 1 : 0, leave ? 450 : 0, (p + d) % 17 == 0 ? 10 : 0,
                     weekend ? 32 : 0});
        }
        db.exec(QStringLiteral("INSERT INTO %1 (\"Sicil\", \"AdSoyad\", \"Calsa\", \"Norsa\", \"NorGun\", \"HHTGun\", \"SSK\") "
                               "VALUES (?, ?, ?, ?, 21, 10, 31)")
                    .arg(top),
                {p, name, cal, cal * 9 / 10});
    }
    t.commit();
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int persons = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    QTemporaryDir dir;
    ProgramSettings settings = ProgramSettings::forHome(ProgramFolder(dir.path()));
    ScriptedPrompter prompter;
    PrepareDatabase(settings, prompter);
    QElapsedTimer timer;
    timer.start();
    fill(settings, persons);
    std::printf("  Ayrıntılı rapor verisi, %d kişi × 31 gün: %.2f s\n", persons, timer.nsecsElapsed() / 1e9);

    // What the streamed preview does with the first finished page: copy the
    // pages so far and paint page 1 at 80 % on a 96 dpi screen.
    Progress progress;
    qint64 firstPage = -1;
    const auto paintFirst = [&](const ReportDocument &document) {
        if (firstPage >= 0)
            return;
        const std::shared_ptr<ReportDocument> pages = document.snapshot(document.pageCount());
        const QSizeF points = pages->page(0).size;
        const double scale = 96.0 / 72.0 * 0.8;
        QImage image((points * scale).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        PagePainter::paint(painter, *pages, 0, &image);
        painter.end();
        firstPage = timer.nsecsElapsed();
    };
    ReportRequest request;
    request.kind = 0;
    timer.restart();
    const GeneratedReport report = [&] {
        const PageSinkScope streamed(paintFirst);
        return ReportGenerator(settings).generate(request, &progress);
    }();
    const double generation = timer.nsecsElapsed() / 1e9;
    const ReportDocument &doc = *report.document;
    std::printf("  Ayrıntılı rapor (tür 0): %d sayfa, %.2f s (%.0f sayfa/s), önizlemede ilk sayfa %.3f s (hedef 1 s), "
                "bellek %ld MB\n",
                doc.pageCount(), generation, doc.pageCount() / generation, firstPage / 1e9, peakMegabytes());

    const QString pdf = dir.filePath(QStringLiteral("ayrinti.pdf"));
    timer.restart();
    PdfExport::write(doc, pdf);
    const double pdfSeconds = timer.nsecsElapsed() / 1e9;
    std::printf("  Ayrıntılı rapor PDF: %.2f s (üretim ile arka arkaya %.2f s), %lld kB\n", pdfSeconds,
                generation + pdfSeconds, QFileInfo(pdf).size() / 1024);

    // Generation and PDF at once, as `vesk-cli report --format pdf` writes it:
    // pages are painted while the later ones are laid out.
    const QString streamed = dir.filePath(QStringLiteral("ayrinti-akisli.pdf"));
    GeneratedReport again;
    timer.restart();
    PdfExport::writeWhileGenerating(
        [&]() -> const ReportDocument & {
            again = ReportGenerator(settings).generate(request);
            return *again.document;
        },
        streamed);
    std::printf("  Ayrıntılı rapor PDF, üretimle birlikte: %.2f s (hedef 4 s), %d sayfa, %lld kB\n",
                timer.nsecsElapsed() / 1e9, again.document->pageCount(), QFileInfo(streamed).size() / 1024);

    const QString xlsx = dir.filePath(QStringLiteral("ayrinti.xlsx"));
    timer.restart();
    XlsxExport::write(doc, xlsx);
    std::printf("  Ayrıntılı rapor XLSX kopyası: %.2f s, %d sayfa, %lld hücre, %lld kB; en yüksek bellek %ld MB\n",
                timer.nsecsElapsed() / 1e9, doc.mirror()->sheetCount(), qint64(doc.mirror()->cells().size()),
                QFileInfo(xlsx).size() / 1024, peakMegabytes());
    return 0;
}
