#include "common/VeskError.h"
#include "reports/PayrollExport.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportKind.h"
#include "reports/output/LogicalRows.h"
#include "store/Database.h"
#include "support/TempHome.h"
#include "reports/ReportTestRows.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Three persons with hand-checked totals.
struct Site
{
    TempHome home;
    Site()
    {
        Database &db = home.db();
        const struct
        {
            int no;
            const char16_t *isim, *soyad, *sicil;
        } persons[] = {{101, u"Çağrı", u"Işık", u"S-101"}, {102, u"Gülşen", u"Öztürk", u"ŞĞ102"}, {103, u"Ümit", u"Ak", u"123456789012345"}};
        for (const auto &p : persons)
            db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\") VALUES (?, ?, ?, ?)"),
                    {p.no, QString::fromUtf16(p.isim), QString::fromUtf16(p.soyad), QString::fromUtf16(p.sicil)});
        addTotals(101, u"Çağrı Işık", 21, 510, 90);
        addTotals(102, u"Gülşen Öztürk", 20, 20, 0);
        addTotals(103, u"Ümit Ak", 0, 6000, 59);
        home.settings().dosya = home.path() + QStringLiteral("Aktarim/VelmoraVESK.txt");
    }
    void addTotals(int no, const char16_t *name, int norGun, int norsa, int fz1)
    {
        home.db().exec(QStringLiteral("INSERT INTO \"TopSonuc\" (\"Sicil\", \"AdSoyad\", \"NorGun\", \"Norsa\", \"Fz1\", "
                                      "\"SSK\", \"Prim\") VALUES (?, ?, ?, ?, ?, ?, 0)"),
                       {no, QString::fromUtf16(name), norGun, norsa, fz1, norGun});
    }
    GeneratedReport run(bool filter = false)
    {
        ReportRequest request;
        request.kind = 1;
        request.filter = filter;
        return ReportGenerator(home.settings(), home.clock()).generate(request);
    }
    QByteArray transferFile()
    {
        QFile f(home.settings().dosya);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};


TEST(TotalReport, PrintsEveryPersonAndTheSums)
{
    Site site;
    const GeneratedReport report = site.run();
    ASSERT_TRUE(report.warnings.isEmpty()) << report.warnings.join(QLatin1Char('\n')).toStdString();
    const QList<QStringList> rows = bandRows(*report.document);
    ASSERT_EQ(rows.size(), 3);
    // Sicil, name, Normal days and hours, … H.içi (column 21), … SSK (last).
    EXPECT_EQ(rows.at(0).mid(0, 4), (QStringList{QStringLiteral("S-101"), QStringLiteral("Çağrı Işık"), QStringLiteral("21"),
                                                 QStringLiteral("08:30")}));
    EXPECT_EQ(rows.at(0).at(4), QStringLiteral("..")); // no weekend days
    EXPECT_EQ(rows.at(0).at(5), QStringLiteral(".. ..")); // no weekend hours
    EXPECT_EQ(rows.at(0).at(21), QStringLiteral("01:30"));
    EXPECT_EQ(rows.at(0).last(), QStringLiteral("21"));
    EXPECT_EQ(rows.at(1).at(2), QStringLiteral("20"));
    EXPECT_EQ(rows.at(1).at(3), QStringLiteral("00:20"));
    EXPECT_EQ(rows.at(2).at(2), QStringLiteral(".."));
    EXPECT_EQ(rows.at(2).at(3), QStringLiteral("100:00"));

    const QList<QStringList> summary = bandRows(*report.document, BandKind::Summary);
    ASSERT_EQ(summary.size(), 3);
    EXPECT_EQ(summary.at(0), (QStringList{QStringLiteral("Toplam Personel :"), QStringLiteral("3")}));
    EXPECT_EQ(summary.at(1), QStringList{QStringLiteral("Toplamlar :")});
    EXPECT_EQ(summary.at(2).at(0), QStringLiteral("41"));        // 21 + 20 + 0 days
    EXPECT_EQ(summary.at(2).at(1), QStringLiteral(" 108:50"));   // 510 + 20 + 6000 minutes
    EXPECT_EQ(summary.at(2).at(19), QStringLiteral("   2:29"));   // H.içi: 90 + 59
}

TEST(TotalReport, FilterKeepsTheSelectionAndItsOrder)
{
    Site site;
    Database &db = site.home.db();
    const QString table = Database::qualified(Location::Root, QStringLiteral("PerSecRp"));
    db.exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"NO\", \"Secilen\") VALUES (3, 103, 'Üretim')").arg(table));
    db.exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"NO\", \"Secilen\") VALUES (1, 101, 'Depo')").arg(table));
    site.home.settings().secimiGoster = true;
    const GeneratedReport report = site.run(true);
    const QList<QStringList> rows = bandRows(*report.document);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).at(1), QStringLiteral("Ümit Ak"));
    EXPECT_EQ(rows.at(1).at(1), QStringLiteral("Çağrı Işık"));
    bool criteria = false;
    for (const ReportItem &item : report.document->page(0).items)
        criteria = criteria || report.document->string(item.ref) == QStringLiteral("Seçilen Kriterler: Depo, Üretim");
    EXPECT_TRUE(criteria);
    // The transfer file follows the report: two lines in the same order.
    const QByteArray file = site.transferFile();
    ASSERT_EQ(file.size(), 2 * 128);
    EXPECT_EQ(file.left(12), QByteArray("123456789012"));
    EXPECT_EQ(file.mid(128, 12), QByteArray("S-101       "));
}

TEST(TotalReport, WritesTheTransferFileOnceLinePerPersonEveryTime)
{
    Site site;
    site.run();
    const QByteArray first = site.transferFile();
    ASSERT_EQ(first.size(), 3 * 128);
    EXPECT_EQ(first.left(12), QByteArray("S-101       "));
    EXPECT_EQ(first.mid(128, 12), QByteArray("\xDE\xD0" "102       "));
    EXPECT_EQ(first.mid(128 + 42, 6), QByteArray("000.33"));
    EXPECT_EQ(first.mid(2 * 128 + 42, 6), QByteArray("100.00"));
    EXPECT_EQ(first.mid(2 * 128 + 96, 6), QByteArray("000.98"));
    EXPECT_EQ(QFile(site.home.path() + QStringLiteral("Aktarim/Aciklama20.txt")).size(), 2134);
    site.run();
    EXPECT_EQ(site.transferFile(), first);
}

TEST(TotalReport, AnOverflowKeepsThePreviousFileAndNamesThePerson)
{
    Site site;
    site.run();
    const QByteArray before = site.transferFile();
    site.home.db().exec(QStringLiteral("UPDATE \"TopSonuc\" SET \"HHTSaat\" = 60000 WHERE \"Sicil\" = 102"));
    const GeneratedReport report = site.run();
    ASSERT_EQ(report.warnings.size(), 1);
    EXPECT_TRUE(report.warnings.first().contains(QStringLiteral("Gülşen Öztürk"))) << report.warnings.first().toStdString();
    EXPECT_TRUE(report.warnings.first().contains(QStringLiteral("\"Hafta Tatili Saat\"")));
    // It also says what the file left at the path is.
    EXPECT_TRUE(report.warnings.first().contains(QStringLiteral("Aktarım yolunda kalan dosya")));
    EXPECT_EQ(report.document->pageCount(), 1); // the report itself is complete
    EXPECT_EQ(site.transferFile(), before);
    // The command-line path refuses the same way.
    EXPECT_THROW(PayrollExport::build(site.home.db(), site.home.settings().tableNames, false), VeskError);
}

TEST(PersonnelList, ListsThePersonsOfTheQueryWithTheirCount)
{
    Site site;
    ReportRequest request;
    request.kind = 24;
    PersonQuery persons(site.home.settings().tableNames);
    ASSERT_TRUE(persons.setSearchColumn(QStringLiteral("ISIM")));
    persons.setSearchText(QStringLiteral("şen")); // Turkish upper case: "ŞEN"
    request.persons = persons;
    const GeneratedReport report = ReportGenerator(site.home.settings(), site.home.clock()).generate(request);
    const QList<QStringList> rows = bandRows(*report.document);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).at(1), QStringLiteral("Gülşen Öztürk"));
    const QList<QStringList> summary = bandRows(*report.document, BandKind::Summary);
    EXPECT_EQ(summary.at(0), (QStringList{QStringLiteral("Personel Sayısı :"), QStringLiteral("1")}));
}

} // namespace
