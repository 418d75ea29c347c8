// Report engine benchmarks: the total report (and its payroll file) for
// 10,000 persons, and a detailed-style layout of 1,000 persons × 31 days to
// PDF — layout speed, time to the first page, PDF time and peak memory.
#include "common/Progress.h"
#include "common/Prompter.h"
#include "reports/ReportGenerator.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/ReportFormat.h"
#include "reports/output/ImageExport.h"
#include "reports/output/PdfExport.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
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

void totalReport(const QString &dir, int persons)
{
    ProgramSettings settings = ProgramSettings::forHome(ProgramFolder(dir));
    ScriptedPrompter prompter;
    PrepareDatabase(settings, prompter);
    {
        Database db(settings.dataFile(), settings.rootFile());
        Transaction t(db);
        for (int i = 0; i < persons; ++i) {
            db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\") VALUES (?, 'Gülşen', ?, ?)"),
                    {i + 1, QStringLiteral("Öztürk %1").arg(i), QStringLiteral("S%1").arg(i, 6, 10, QLatin1Char('0'))});
            db.exec(QStringLiteral("INSERT INTO \"TopSonuc\" (\"Sicil\", \"AdSoyad\", \"NorGun\", \"Norsa\", \"Fz1\", \"SSK\", "
                                   "\"HHTGun\", \"HHTSaat\") VALUES (?, ?, 22, ?, ?, 30, 4, 1800)"),
                    {i + 1, QStringLiteral("Gülşen Öztürk %1").arg(i), 9000 + i % 600, i % 900});
        }
        t.commit();
    }
    settings.dosya = dir + QStringLiteral("/aktarim/VelmoraVESK.txt");
    QElapsedTimer timer;
    timer.start();
    ReportRequest request;
    request.kind = 1;
    const GeneratedReport report = ReportGenerator(settings).generate(request);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const int pages = report.document->pageCount();
    std::printf("  Toplam rapor, %d kişi: %d sayfa, %.2f s (%.0f sayfa/s), aktarım dosyası %lld bayt\n", persons, pages,
                seconds, pages / seconds, QFileInfo(settings.dosya).size());
    timer.restart();
    PdfExport::write(*report.document, dir + QStringLiteral("/toplam.pdf"));
    std::printf("  Toplam rapor PDF: %.2f s, %lld kB\n", timer.nsecsElapsed() / 1e9,
                QFileInfo(dir + QStringLiteral("/toplam.pdf")).size() / 1024);
}

void detailedLayout(const QString &dir, int persons)
{
    ReportDocument doc;
    ReportStyle plain;
    plain.pointSize = 6.5;
    ReportStyle right = plain;
    right.alignment = 0x0002 | 0x0080;
    ReportStyle bold = plain;
    bold.bold = true;
    const int sPlain = doc.styleId(plain), sRight = doc.styleId(right), sBold = doc.styleId(bold);
    const double h = ReportFonts::lineHeight(plain) + 1;
    ColumnSet columns;
    columns.add({QStringLiteral("Tarih"), QStringLiteral("Tarih"), 40, sPlain, {}, true, 0});
    columns.add({QStringLiteral("Gun"), QStringLiteral("  Gün"), 22, sPlain, {}, true, 0});
    columns.add({QStringLiteral("GirCik"), QStringLiteral("     Giriş         Çıkış"), 80, sPlain, {}, true, 0});
    for (const char *key : {"Cal", "Normal", "Yemek", "F1", "F2", "F3", "F5", "F4", "Prim", "Denk", "Eksik", "HHT", "HRT",
                            "GIzin", "CIzin"})
        columns.add({QString::fromLatin1(key), QString::fromLatin1(key), 32, sRight, {}, true, 0});
    columns.pack(22, 2);

    Progress progress;
    QElapsedTimer timer;
    qint64 firstPage = -1;
    QObject::connect(&progress, &Progress::textChanged, [&](const QString &text) {
        if (firstPage < 0 && text == QStringLiteral("Sayfa 2"))
            firstPage = timer.nsecsElapsed();
    });
    timer.start();
    BandWriter writer(doc, PageFrame::a4Landscape(), &progress);
    writer.setPageHeader([&](int) {
        Band b;
        b.addLine(2 * h);
        b.text(22, 400, QStringLiteral("AYRINTILI RAPOR"), sBold);
        return b;
    });
    writer.setPageFooter([&](int page) {
        Band b;
        b.addLine(h);
        b.text(22, 100, QStringLiteral("Sayfa : %1").arg(page), sPlain);
        return b;
    });
    GroupLevel person;
    person.key = [](const ReportRow &r) { return r.text(QStringLiteral("p")); };
    person.header = [&](const ReportRow &r) {
        Band b;
        b.addLine(h);
        b.text(22, 300, QStringLiteral("Sicil %1  Personel Şükrü Çağlayan %1").arg(r.text(QStringLiteral("p"))), sBold);
        columns.headingLine(b, h, sBold);
        return b;
    };
    person.footer = [&](const ReportRow &) {
        Band b;
        b.addLine(h);
        b.text(22, 60, QStringLiteral("TOPLAM"), sBold);
        for (int i = 0; i < 4; ++i) {
            b.addLine(h);
            b.text(22, 700, QStringLiteral("Gün Toplamları :  Normal : 22  Devamsız : 0  Hafta Tatili : 4  İzin : 1"), sPlain);
        }
        return b;
    };
    writer.setGroup(0, person);
    writer.setDetail([&](const ReportRow &r) {
        Band b;
        b.addLine(h);
        const int day = int(r.integer(QStringLiteral("d")));
        for (const ColumnSet::Column *c : columns.visibleColumns()) {
            QString text;
            if (c->key == QStringLiteral("Tarih"))
                text = ReportFormat::dayMonth(QDate(2024, 3, day));
            else if (c->key == QStringLiteral("Gun"))
                text = ReportFormat::shortDay(QDate(2024, 3, day).dayOfWeek());
            else if (c->key == QStringLiteral("GirCik"))
                text = QStringLiteral(" 08:0%1  17:1%1   ").arg(day % 10);
            else
                text = ReportFormat::clockOrDots((day * 37 + int(c->x)) % 600);
            b.text(c->x, c->width, text, c->style, c->key);
        }
        return b;
    });
    const auto index = ReportRow::indexOf(QStringList{QStringLiteral("p"), QStringLiteral("d")});
    for (int p = 0; p < persons; ++p)
        for (int d = 1; d <= 31; ++d)
            writer.addRow(ReportRow(index, {QString::number(1000 + p), d}));
    writer.finish();
    const double layout = timer.nsecsElapsed() / 1e9;
    qint64 items = 0;
    for (const ReportPage &page : doc.pages())
        items += page.items.size();
    std::printf("  Ayrıntılı düzen, %d kişi × 31 gün: %d sayfa, %lld öğe, %.2f s (%.0f sayfa/s), ilk sayfa %.3f s\n",
                persons, doc.pageCount(), items, layout, doc.pageCount() / layout, firstPage / 1e9);
    timer.restart();
    const QImage first = ImageExport::render(doc, 0, 96);
    std::printf("  Önizlemede ilk sayfanın çizimi: %.3f s (%dx%d)\n", timer.nsecsElapsed() / 1e9, first.width(), first.height());
    std::printf("  Bellek, düzen sonrası: %ld MB (sayfa deposu ~%lld B/öğe)\n", peakMegabytes(),
                qint64(sizeof(ReportItem)));
    timer.restart();
    PdfExport::write(doc, dir + QStringLiteral("/ayrinti.pdf"));
    std::printf("  PDF: %.2f s, %lld kB; en yüksek bellek %ld MB\n", timer.nsecsElapsed() / 1e9,
                QFileInfo(dir + QStringLiteral("/ayrinti.pdf")).size() / 1024, peakMegabytes());
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("all");
    QTemporaryDir dir;
    if (which == QStringLiteral("detailed") || which == QStringLiteral("all"))
        detailedLayout(dir.path(), 1000);
    if (which == QStringLiteral("total") || which == QStringLiteral("all"))
        totalReport(dir.path(), 10000);
    return 0;
}
