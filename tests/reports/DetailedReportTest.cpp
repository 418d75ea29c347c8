#include "reports/ReportGenerator.h"
#include "reports/ReportTestRows.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/SpreadsheetMirror.h"
#include "reports/output/HtmlExport.h"
#include "reports/output/LogicalRows.h"
#include "reports/output/RtfExport.h"
#include "reports/output/XlsxExport.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QFile>
#include <QProcess>

#include <algorithm>

#include <gtest/gtest.h>

// Readable failures: texts as UTF-8.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kDots = QStringLiteral("..   ..");

QString u(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// One person-day result row; the rest of the columns are zero.
struct Day
{
    int sicil;
    const char *basTarih;
    const char *giris;
    const char *cikis;
    int gunTip;
    int gun;
    QList<std::pair<const char *, qint64>> values;
};

// Two persons, a week of hand-made days for the first and one for the second.
struct Site
{
    TempHome home;
    Site()
    {
        Database &db = home.db();
        const auto &names = home.settings().tableNames;
        db.exec(QStringLiteral("INSERT INTO %1 (\"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\", \"DEPARTMAN\", \"MESAI1\", \"Aylik\") "
                               "VALUES (201, 'Ayşe', 'Çelik', 'A-201', 1, 3, 250000000), "
                               "(202, 'Şükrü', 'Güneş', 'A-202', 1, 3, 0)")
                    .arg(Database::qualified(Location::Data, names.persons())));
        db.exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\") VALUES (1, 'Üretim')")
                    .arg(Database::qualified(Location::Data, QStringLiteral("Departman"))));
        db.exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\") VALUES (3, 'Gündüz')")
                    .arg(Database::qualified(Location::Data, names.shifts())));
        db.exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\", \"Kisa\") VALUES (2, 'Yıllık İzin', 'Yİ'), (4, '', '')")
                    .arg(Database::qualified(Location::Data, QStringLiteral("Izin"))));
        const QList<Day> days = {
            {201, "2024-03-04", "2024-03-04 08:00:00", "2024-03-04 12:00:00", 50, 1,
             {{"Cal", 240}, {"Normal", 240}, {"GIRDUZ", 10}, {"CikisIzinTip", 4}, {"CikisIzin", 15}, {"SSK", 1},
              {"NormalUcr", 400000}}},
            {201, "2024-03-04", "2024-03-04 13:00:00", "2024-03-04 17:30:00", 50, 1,
             {{"Cal", 270}, {"Normal", 240}, {"Fazla1", 30}, {"CIKDUZ", 10}, {"SSK", 1}, {"Fazla1Ucr", 75000},
              {"KazancNo", 11}, {"Kazanc", 250000}}},
            {201, "2024-03-05", "2024-03-05 22:00:00", "2024-03-06 00:10:00", 50, 2, {{"Cal", 130}, {"Normal", 130}}},
            {201, "2024-03-06", "2024-03-06 07:55:00", "", 5, 3, {{"KesintiNo", 21}, {"Kesinti", 5}}},
            {201, "2024-03-07", "2024-03-07 00:00:00", "", 7, 4, {{"GirisIzinTip", 2}, {"GirisIzin", 450}}},
            {201, "2024-03-08", "2024-03-08 00:00:00", "", 7, 5, {{"GirisIzinTip", 9}, {"GirisIzin", 450}}},
            {201, "2024-03-09", "", "", 3, 6, {{"GunTip2", 32}}},
            {201, "2024-03-10", "2024-03-10 09:00:00", "2024-03-10 11:00:00", 50, 7,
             {{"Cal", 120}, {"Fazla5", 60}, {"Fazla4", 30}, {"GunTip2", 128}}},
            {202, "2024-03-04", "2024-03-04 08:00:00", "2024-03-04 16:00:00", 50, 1, {{"Cal", 480}, {"Normal", 480}}},
        };
        const QString sonuc = Database::qualified(Location::Data, names.dailyResults());
        for (const Day &d : days) {
            QString columns = QStringLiteral("\"Sicil\", \"AdSoyad\", \"BasTarih\", \"Giris\", \"Cikis\", \"GunTip\", \"Gun\"");
            QString marks = QStringLiteral("?, ?, ?, ?, ?, ?, ?");
            QVariantList values{d.sicil, d.sicil == 201 ? u(u"Ayşe Çelik") : u(u"Şükrü Güneş"),
                                QString(QString::fromLatin1(d.basTarih) + QStringLiteral(" 00:00:00")),
                                *d.giris ? QVariant(QString::fromLatin1(d.giris)) : QVariant(),
                                *d.cikis ? QVariant(QString::fromLatin1(d.cikis)) : QVariant(), d.gunTip, d.gun};
            for (const auto &[name, value] : d.values) {
                columns += QStringLiteral(", \"%1\"").arg(QString::fromLatin1(name));
                marks += QStringLiteral(", ?");
                values << value;
            }
            db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(sonuc, columns, marks), values);
        }
        const QString top = Database::qualified(Location::Data, names.totalResults());
        db.exec(QStringLiteral("INSERT INTO %1 (\"Sicil\", \"AdSoyad\", \"Calsa\", \"Norsa\", \"Fz1\", \"Fz4\", \"Fz5\", \"SSK\", "
                               "\"NorGun\", \"HHTGun\", \"IzinGun\", \"IzGunYillik\", \"IzSaatYillik\", \"GirisIzin\", "
                               "\"CikisIzin\", \"DenkIzinSaat\", \"NormalUcr\", \"Fazla1Ucr\", \"Kazanc\", \"Kesinti\", "
                               "\"OdenecekUcr\") VALUES "
                               "(201, 'Ayşe Çelik', 880, 610, 30, 30, 60, 5, 3, 1, 2, 1, 450, 900, 15, 30, 400000, 75000, "
                               "250000, 50000, 675000), "
                               "(202, 'Şükrü Güneş', 480, 480, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)")
                    .arg(top));
        home.settings().rapBaslangic = Moment::fromDate(QDate(2024, 3, 4));
        home.settings().rapBitis = Moment::fromDate(QDate(2024, 3, 10));
        home.settings().dosya = home.path() + QStringLiteral("Aktarim/VelmoraVESK.txt");
    }
    GeneratedReport run(int kind)
    {
        ReportRequest request;
        request.kind = kind;
        return ReportGenerator(home.settings(), home.clock()).generate(request);
    }
};

QStringList dots(int n)
{
    return QStringList(n, kDots);
}

TEST(DetailedReport, PrintsEveryDayOfEveryPersonAsHandChecked)
{
    Site site;
    const GeneratedReport report = site.run(0);
    ASSERT_TRUE(report.warnings.isEmpty());
    const ReportDocument &doc = *report.document;
    const QList<QStringList> rows = bandRows(doc);
    ASSERT_EQ(rows.size(), 9);
    // Date, day, entry-exit, the 13 hour columns, the two leave columns, SSK, group.
    EXPECT_EQ(rows.at(0), QStringList({u(u"04 Mart"), u(u"Ptsi"), QStringLiteral("*08:00 12:00   "), QStringLiteral("04:00"),
                                       QStringLiteral("04:00")})
                              + dots(12) + QStringList({QStringLiteral("No:4 00:15"), QStringLiteral("+"), QStringLiteral("0")}));
    // A second row of the same day prints no date and day name; "*" marks the corrected exit.
    EXPECT_EQ(rows.at(1).mid(0, 7), QStringList({QString(), QString(), QStringLiteral(" 13:00*17:30   "),
                                                 QStringLiteral("04:30"), QStringLiteral("04:00"), kDots, QStringLiteral("00:30")}));
    // Exit at 00:10 after a 22:00 entry: "+".
    EXPECT_EQ(rows.at(2).mid(0, 4), QStringList({u(u"05 Mart"), u(u"Salı"), QStringLiteral(" 22:00 00:10+"), QStringLiteral("02:10")}));
    EXPECT_EQ(rows.at(2).at(18), QStringLiteral("-"));
    EXPECT_EQ(rows.at(3).at(2), QStringLiteral(" 07:55 --> ??:??      "));
    EXPECT_EQ(rows.at(4).at(2), u(u"Yıllık İzin"));
    EXPECT_EQ(rows.at(4).at(16), u(u"Yİ 07:30"));
    EXPECT_EQ(rows.at(5).at(2), u(u"Belirsiz İzin:9"));
    EXPECT_EQ(rows.at(5).at(16), QStringLiteral("??:9 07:30"));
    EXPECT_EQ(rows.at(6).mid(0, 3), QStringList({u(u"09 Mart"), u(u"Ctsi"), QStringLiteral("Hafta Tatili")}));
    // "Dini" (class 5) prints before "Akdi" (class 4).
    EXPECT_EQ(rows.at(7).mid(8, 4), QStringList({kDots, QStringLiteral("01:00"), QStringLiteral("00:30"), kDots}));
    EXPECT_EQ(rows.at(8).mid(0, 3), QStringList({u(u"04 Mart"), u(u"Ptsi"), QStringLiteral(" 08:00 16:00   ")}));

    // Row colours by the day's classification.
    const QList<LogicalRows::Row> logical = LogicalRows::collect(doc);
    QList<quint32> colours;
    for (const LogicalRows::Row &r : logical)
        if (r.band == BandKind::Detail)
            colours << doc.style(r.cells.at(2).style).colour;
    EXPECT_EQ(colours.at(0), 0xff000000u);
    EXPECT_EQ(colours.at(6), 0xff800000u);
    EXPECT_EQ(colours.at(7), 0xffff0000u);

    const QList<QStringList> heads = bandRows(doc, BandKind::GroupHeader);
    ASSERT_EQ(heads.size(), 6); // two lines of person head and the headings, per person
    EXPECT_EQ(heads.at(0), QStringList({QStringLiteral("Sicil"), QStringLiteral("A-201"), QStringLiteral("Personel"),
                                        u(u"Ayşe Çelik"), QStringLiteral("Departman"), u(u"Üretim")}));
    EXPECT_EQ(heads.at(1).mid(0, 3), QStringList({QStringLiteral("Mesai 1:"), u(u"Gündüz"), QStringLiteral("Mesai 2:")}));
    EXPECT_EQ(heads.at(2).mid(8, 4), QStringList({QStringLiteral("Resmi"), QStringLiteral("Dini"), QStringLiteral("Akdi"),
                                                  QStringLiteral("Pirim")}));
    // Each person starts a new page.
    EXPECT_EQ(doc.pageCount(), 2);

    const QList<QStringList> footers = bandRows(doc, BandKind::GroupFooter);
    ASSERT_GE(footers.size(), 8);
    EXPECT_EQ(footers.at(0), QStringList({QStringLiteral("TOPLAM"), QStringLiteral("14:40"), QStringLiteral("10:10"), kDots,
                                          QStringLiteral("00:30"), kDots, kDots, QStringLiteral("01:00"),
                                          QStringLiteral("00:30")})
                                 + dots(5) + QStringList({QStringLiteral("15:00"), QStringLiteral("00:15"), QStringLiteral("5")}));
    EXPECT_EQ(footers.at(1), QStringList({u(u"Gün Toplamları :"), QStringLiteral("Normal :"), QStringLiteral("3"),
                                          u(u"Devamsız :"), QStringLiteral("0"), QStringLiteral("Hafta Tatili :"),
                                          QStringLiteral("1"), QStringLiteral("Genel Tatil :"), QStringLiteral("0"),
                                          u(u"İzin :"), QStringLiteral("2")}));
    EXPECT_EQ(footers.at(3), QStringList({u(u"Yıllık:"), QStringLiteral("1"), QStringLiteral("07:30"), u(u"Çalışma :"),
                                          QStringLiteral("00:00")}));
    EXPECT_EQ(footers.at(4), QStringList({QStringLiteral("Vizite :"), QStringLiteral("0"), QStringLiteral("00:00"),
                                          u(u"İzin :"), QStringLiteral("00:30")}));

    // The footer legend on every page.
    bool legend = false;
    for (const ReportItem &item : doc.page(1).items)
        legend = legend || (item.kind == ItemKind::Text && doc.string(item.ref).startsWith(u(u"* : Kullanıcı tarafından")));
    EXPECT_TRUE(legend);
}

// A saved HTML or RTF file says which period it covers, and each printed
// page's rows end with that page's number.
TEST(DetailedReport, HtmlAndRtfCarryTheHeadAndEveryPageFoot)
{
    Site site;
    const GeneratedReport report = site.run(0);
    const ReportDocument &doc = *report.document;
    ASSERT_EQ(doc.pageCount(), 2);

    const QString html = HtmlExport::html(doc, {});
    const qsizetype headStart = html.indexOf(QStringLiteral("<header>"));
    const qsizetype headEnd = html.indexOf(QStringLiteral("</header>"));
    ASSERT_GE(headStart, 0);
    const QString head = html.mid(headStart, headEnd - headStart);
    for (const QString &text : {QStringLiteral("Başlangıç :"), QStringLiteral("04.03.2024"), QStringLiteral("Bitiş :"),
                                QStringLiteral("10.03.2024")})
        EXPECT_TRUE(head.contains(text)) << text.toStdString();
    const qsizetype page1 = html.indexOf(QStringLiteral("Sayfa : 1"));
    const qsizetype page2 = html.indexOf(QStringLiteral("Sayfa : 2"));
    const qsizetype second = html.indexOf(u(u"Şükrü Güneş"));
    ASSERT_GT(page1, headEnd);
    // Page 1 ends before the second person's page starts, page 2 after it.
    EXPECT_LT(page1, second);
    EXPECT_GT(page2, second);
    EXPECT_TRUE(html.contains(u(u"* : Kullanıcı tarafından").toHtmlEscaped()));

    const QByteArray rtf = RtfExport::bytes(doc);
    for (const QString &text : {QStringLiteral("04.03.2024"), QStringLiteral("10.03.2024"), QStringLiteral("Sayfa : 1"),
                                QStringLiteral("Sayfa : 2"), u(u"Başlangıç :")})
        EXPECT_TRUE(rtf.contains(RtfExport::escape(text))) << text.toStdString();
    EXPECT_LT(rtf.indexOf(RtfExport::escape(QStringLiteral("Sayfa : 1"))), rtf.indexOf(RtfExport::escape(u(u"Şükrü Güneş"))));
}

TEST(DetailedReport, FilterKeepsOnlyTheSelectedPersons)
{
    Site site;
    site.home.db().exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"NO\", \"Secilen\") VALUES (1, 202, 'Depo')")
                            .arg(Database::qualified(Location::Root, QStringLiteral("PerSecRp"))));
    ReportRequest request;
    request.kind = 0;
    request.filter = true;
    const GeneratedReport report = ReportGenerator(site.home.settings(), site.home.clock()).generate(request);
    const QList<QStringList> rows = bandRows(*report.document);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).at(2), QStringLiteral(" 08:00 16:00   "));
    EXPECT_EQ(bandRows(*report.document, BandKind::GroupHeader).at(0).at(1), QStringLiteral("A-202"));
}

TEST(DetailedReport, KeepsASpreadsheetCopyWithTheDateInColumnTwo)
{
    Site site;
    const GeneratedReport report = site.run(0);
    const SpreadsheetMirror *mirror = report.document->mirror();
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->sheetCount(), 1);
    const auto find = [&](const QString &text) {
        for (const SpreadsheetMirror::Cell &c : mirror->cells())
            if (c.text == text)
                return c;
        return SpreadsheetMirror::Cell{-1, 0, 0, {}, 0};
    };
    const SpreadsheetMirror::Cell date = find(u(u"05 Mart"));
    EXPECT_EQ(date.column, 2);
    const SpreadsheetMirror::Cell entry = find(QStringLiteral("22:00 00:10+"));
    EXPECT_EQ(entry.column, 4);
    EXPECT_EQ(entry.row, date.row);
    EXPECT_EQ(find(QStringLiteral("Dini")).column, 11);
    EXPECT_EQ(find(QStringLiteral("Akdi")).column, 12);
    EXPECT_EQ(find(QStringLiteral("TOPLAM")).column, 2);
    EXPECT_EQ(find(QStringLiteral("14:40")).column, 5);
    // The second row of 4 March lies between the first and 5 March.
    EXPECT_EQ(find(QStringLiteral("13:00*17:30")).row, date.row - 1);
}

TEST(DetailedReport, AThousandPersonsSpillOntoAFurtherSheet)
{
    TempHome home;
    {
        Database &db = home.db();
        const auto &names = home.settings().tableNames;
        Transaction t(db);
        const QString sonuc = Database::qualified(Location::Data, names.dailyResults());
        const QString top = Database::qualified(Location::Data, names.totalResults());
        for (int p = 1; p <= 1000; ++p) {
            for (int d = 1; d <= 31; ++d) {
                const QString day = QStringLiteral("2024-03-%1").arg(d, 2, 10, QLatin1Char('0'));
                db.exec(QStringLiteral("INSERT INTO %1 (\"Sicil\", \"AdSoyad\", \"BasTarih\", \"Giris\", \"Cikis\", \"GunTip\", "
                                       "\"Gun\", \"Cal\", \"Normal\") VALUES (?, ?, ?, ?, ?, 50, ?, 480, 450)")
                            .arg(sonuc),
                        {p, QStringLiteral("Gülşen Öztürk %1").arg(p), QString(day + QStringLiteral(" 00:00:00")),
                         QString(day + QStringLiteral(" 08:00:00")), QString(day + QStringLiteral(" 16:00:00")),
                         (d + 3) % 7 + 1});
            }
            db.exec(QStringLiteral("INSERT INTO %1 (\"Sicil\", \"AdSoyad\", \"Calsa\") VALUES (?, ?, ?)").arg(top),
                    {p, QStringLiteral("Gülşen Öztürk %1").arg(p), 31 * 480});
        }
        t.commit();
    }
    ReportRequest request;
    request.kind = 0;
    const GeneratedReport report = ReportGenerator(home.settings(), home.clock()).generate(request);
    const SpreadsheetMirror &mirror = *report.document->mirror();
    ASSERT_GE(mirror.sheetCount(), 2);
    // A sheet ends with a person's footer just past row 16,000; the next starts with a person head.
    int lastRowOfFirst = 0;
    bool secondStartsWithHead = false;
    for (const SpreadsheetMirror::Cell &c : mirror.cells()) {
        if (c.sheet == 0)
            lastRowOfFirst = std::max(lastRowOfFirst, c.row);
        if (c.sheet == 1 && c.row == 1 && c.column == 1)
            secondStartsWithHead = c.text == QStringLiteral("Sicil");
    }
    EXPECT_GT(lastRowOfFirst, SpreadsheetMirror::RowsPerSheet);
    EXPECT_LT(lastRowOfFirst, SpreadsheetMirror::RowsPerSheet + 60);
    EXPECT_TRUE(secondStartsWithHead);

    const QString xlsx = home.path() + QStringLiteral("ayrinti.xlsx");
    XlsxExport::write(*report.document, xlsx);
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-t"), xlsx});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    const QString listing = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(listing.contains(QStringLiteral("xl/worksheets/sheet2.xml")));
}

TEST(WageDetailedReport, PrintsHoursWithTheirAmounts)
{
    Site site;
    const GeneratedReport report = site.run(18);
    const QList<QStringList> rows = bandRows(*report.document);
    ASSERT_EQ(rows.size(), 9);
    // Date, day, entry-exit, seven hour/amount pairs, extra payment, deduction.
    EXPECT_EQ(rows.at(0).size(), 3 + 14 + 4);
    EXPECT_EQ(rows.at(0).mid(0, 5), QStringList({u(u"04 Mart"), u(u"Ptsi"), QStringLiteral(" 08:00 --> 12:00   "),
                                                 QStringLiteral("04:00"), QStringLiteral("40,00")}));
    EXPECT_EQ(rows.at(0).at(15), QStringLiteral("00:15")); // İzin: leave minutes of entry and exit
    EXPECT_EQ(rows.at(1).mid(5, 2), QStringList({QStringLiteral("00:30"), QStringLiteral("7,50")}));
    EXPECT_EQ(rows.at(1).mid(17, 2), QStringList({u(u"Gıda"), QStringLiteral("25,00")}));
    EXPECT_EQ(rows.at(2).at(2), QStringLiteral(" 22:00 --> 00:10+"));
    EXPECT_EQ(rows.at(3).at(2), QStringLiteral(" 07:55 --> ??:??      "));
    EXPECT_EQ(rows.at(3).mid(17, 4), QStringList({QStringLiteral(" "), kDots, QStringLiteral("Ceza"), QStringLiteral("5,00")}));
    EXPECT_EQ(rows.at(4).at(2), u(u"Yıllık İzin"));

    const QList<QStringList> heads = bandRows(*report.document, BandKind::GroupHeader);
    EXPECT_EQ(heads.at(0), QStringList({QStringLiteral("Sicil"), QStringLiteral("A-201"), QStringLiteral("Personel"),
                                        u(u"Ayşe Çelik"), u(u"Maaş"), QStringLiteral("25.000,00"), QStringLiteral("Departman"),
                                        u(u"Üretim")}));
    EXPECT_EQ(heads.at(1).size(), 6); // three shifts
    const QList<QStringList> footers = bandRows(*report.document, BandKind::GroupFooter);
    EXPECT_EQ(footers.at(0).mid(0, 5), QStringList({QStringLiteral("TOPLAM"), QStringLiteral("10:10"), QStringLiteral("40,00"),
                                                    QStringLiteral("00:30"), QStringLiteral("7,50")}));
    EXPECT_EQ(footers.at(0).at(13), QStringLiteral("15:15")); // leave of entries and exits
    EXPECT_EQ(footers.at(0).mid(15, 2), QStringList({QStringLiteral("25,00"), QStringLiteral("5,00")}));
    EXPECT_EQ(footers.at(1), QStringList({u(u"Hakedilen Ücret"), QStringLiteral("67,50")}));
}

TEST(WageTotalReport, SumsHoursAndAmountsAndWritesItsDescriptionFile)
{
    Site site;
    Database &db = site.home.db();
    const QString top = Database::qualified(Location::Data, site.home.settings().tableNames.totalResults());
    // 1,004 each: the rows round down, their exact sum up.
    db.exec(QStringLiteral("UPDATE %1 SET \"NormalUcr\" = 10040, \"HHTSaat\" = 60, \"IzSaatYillik\" = 450, \"Prim\" = 0 "
                           "WHERE \"Sicil\" = 201").arg(top));
    db.exec(QStringLiteral("UPDATE %1 SET \"NormalUcr\" = 10040, \"Norsa\" = 600, \"Prim\" = 30 WHERE \"Sicil\" = 202").arg(top));
    const GeneratedReport report = site.run(19);
    ASSERT_TRUE(report.warnings.isEmpty()) << report.warnings.join(QLatin1Char('\n')).toStdString();
    const QList<QStringList> rows = bandRows(*report.document);
    ASSERT_EQ(rows.size(), 2);
    // Sicil, name, Normal = Norsa + HHTSaat + HRTSaat, its amount, …, İzin = every leave hour + balancing leave.
    EXPECT_EQ(rows.at(0).mid(0, 6), QStringList({QStringLiteral("A-201"), u(u"Ayşe Çelik"), QStringLiteral("11:10"),
                                                 QStringLiteral("1,00"), QStringLiteral("00:30"), QStringLiteral("7,50")}));
    EXPECT_EQ(rows.at(0).at(14), QStringLiteral("08:00"));
    EXPECT_EQ(rows.at(0).mid(16, 3), QStringList({QStringLiteral("25,00"), QStringLiteral("5,00"), QStringLiteral("67,50")}));
    EXPECT_EQ(rows.at(1).mid(2, 2), QStringList({QStringLiteral("10:00"), QStringLiteral("1,00")}));
    const QList<QStringList> summary = bandRows(*report.document, BandKind::Summary);
    ASSERT_EQ(summary.size(), 2);
    EXPECT_EQ(summary.at(0).mid(0, 3), QStringList({QStringLiteral("Toplamlar :"), QStringLiteral("21:10"), QStringLiteral("2,01")}));
    // Norsa 610 + 600, Fz1 30, Fz4 30, Prim 30.
    EXPECT_EQ(summary.at(1), QStringList({QStringLiteral("Toplam Saat :"), QStringLiteral("21:40")}));

    QFile description(site.home.path() + QStringLiteral("Aktarim/UcrAciklama20.txt"));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    const QByteArray text = description.readAll();
    EXPECT_EQ(text.size(), 2072);
    EXPECT_TRUE(text.contains("Fazla Mesai1"));
    EXPECT_FALSE(text.contains("Haftai\xE7i Fazla Mesai"));
    EXPECT_FALSE(text.contains("Metin"));
    EXPECT_FALSE(QFile::exists(site.home.settings().dosya)); // no data file
}

} // namespace
