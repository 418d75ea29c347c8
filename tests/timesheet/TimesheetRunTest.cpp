#include "common/Progress.h"
#include "common/VeskError.h"
#include "support/TempHome.h"
#include "store/RunLock.h"
#include "timesheet/TimesheetRun.h"
#include "timesheet/TimesheetRunBusy.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// A small site written straight into the tables: the day shift, one
// settings record and the persons the test adds.
class SmallSite
{
public:
    SmallSite()
    {
        Database &db = home.db();
        db.exec(QStringLiteral("INSERT INTO \"Mesai\" (\"No\", Ad, BasMesai, BitMesai, BasYemek, BitYemek, Tatil1, HHT, "
                               "NormalFazla, Tatil1Fazla, HHT_Fazla, HRT_Fazla, DB_Fazla, \"GirTol-\", \"GirTol+\", "
                               "\"CikTol-\", \"CikTol+\", VarGunSec) VALUES (1, 'Gündüz', '08:00:00', '17:00:00', "
                               "'12:00:00', '13:00:00', 6, 7, 1, 4, 2, 3, 5, 10, 10, 10, 10, 0)"));
        db.exec(QStringLiteral("INSERT INTO \"Ayarlar\" (\"No\", Ad, HHT, SSKGun, BirGunSaat) "
                               "VALUES (1, 'Tanım 1', 1600, 230, '07:30:00')"));
    }
    void person(int kayitNo, int no, const QString &name)
    {
        home.db().exec(QStringLiteral("INSERT INTO \"Personel\" (KAYITNO, NO, ISIM, SOYAD, AYAR, MESAI1, SICILNO) "
                                      "VALUES (?, ?, ?, 'Test', 1, 1, ?)"),
                       {kayitNo, double(no), name, QStringLiteral("S%1").arg(no)});
    }
    void punch(int kayitNo, const char *at)
    {
        home.db().exec(QStringLiteral("INSERT INTO \"Kayitlar\" (KAYITNO, GIRIS, MESAI, ONAY, YON, DUZ, TUR) "
                                      "VALUES (?, ?, 0, 0, 1, 0, 0)"),
                       {double(kayitNo), QString::fromLatin1(at)});
    }
    void workDay(int kayitNo, const char *day)
    {
        punch(kayitNo, QByteArray(QByteArray(day) + " 07:58:12").constData());
        punch(kayitNo, QByteArray(QByteArray(day) + " 17:03:40").constData());
    }
    TimesheetRun::Result run(const char *from, const char *to, Progress *progress = nullptr, bool selected = false)
    {
        TimesheetRequest r;
        r.from = QDate::fromString(QString::fromLatin1(from), Qt::ISODate);
        r.to = QDate::fromString(QString::fromLatin1(to), Qt::ISODate);
        r.selectedOnly = selected;
        return TimesheetRun(home.settings()).run(r, progress);
    }
    // Every row of a table as text, in key order.
    QStringList rows(const QString &table)
    {
        QSqlQuery q = home.db().exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(table));
        QStringList out;
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values.append(q.value(i).toString());
            out.append(values.join(QLatin1Char('|')));
        }
        return out;
    }
    int count(const char *table)
    {
        return home.db().scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QLatin1String(table))).toInt();
    }

    TempHome home;
};

TEST(TimesheetRun, WritesTheRowsAndTotalsOfEveryPerson)
{
    SmallSite site;
    site.person(1, 20, QStringLiteral("Ali"));
    site.person(2, 10, QStringLiteral("Ayşe"));
    site.workDay(1, "2024-03-04");
    site.workDay(1, "2024-03-05");
    site.punch(1, "2024-03-06 08:00:00"); // the person is still inside
    const TimesheetRun::Result result = site.run("2024-03-04", "2024-03-10");
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(result.persons, 2);
    EXPECT_EQ(result.rows, 14);
    EXPECT_EQ(site.count("Sonuc"), 14);
    EXPECT_EQ(site.count("TopSonuc"), 2);

    Database &db = site.home.db();
    // Persons in NO order: Ayşe (10) first.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Sicil FROM \"TopSonuc\" WHERE KayitNo = 1")).toDouble(), 10.0);
    QSqlQuery row = db.exec(QStringLiteral("SELECT Giris, Cikis, BasTarih, Cal, Normal, Yemek, GunTip, GunTip2, SSK, "
                                           "AdSoyad, SICILNO, Grup FROM \"Sonuc\" WHERE Sicil = 20 AND "
                                           "BasTarih = '2024-03-04 00:00:00'"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("2024-03-04 07:58:12"));
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("2024-03-04 17:03:40"));
    EXPECT_EQ(row.value(3).toInt(), 540);
    EXPECT_EQ(row.value(4).toInt(), 480);
    EXPECT_EQ(row.value(5).toInt(), 60);
    EXPECT_EQ(row.value(6).toInt(), 50);
    EXPECT_EQ(row.value(7).toInt(), 256);
    EXPECT_EQ(row.value(8).toInt(), 1);
    EXPECT_EQ(row.value(9).toString(), QStringLiteral("Ali Test"));
    EXPECT_EQ(row.value(10).toString(), QStringLiteral("S20"));
    EXPECT_EQ(row.value(11).toInt(), 1);

    QSqlQuery open = db.exec(QStringLiteral("SELECT Cikis, GunTip, GunTip2 FROM \"Sonuc\" WHERE Sicil = 20 AND "
                                            "BasTarih = '2024-03-06 00:00:00'"));
    ASSERT_TRUE(open.next());
    EXPECT_TRUE(open.value(0).isNull());
    EXPECT_EQ(open.value(1).toInt(), 5);
    EXPECT_EQ(open.value(2).toInt(), 512);

    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Calsa FROM \"TopSonuc\" WHERE Sicil = 20")).toInt(), 1080);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DevGun FROM \"TopSonuc\" WHERE Sicil = 10")).toInt(), 5);
}

TEST(TimesheetRun, SelectionListOrderAndRedirectedTables)
{
    SmallSite site;
    site.person(1, 20, QStringLiteral("Ali"));
    site.person(2, 10, QStringLiteral("Ayşe"));
    site.person(3, 30, QStringLiteral("Can"));
    Database &db = site.home.db();
    const QString perSec = Database::qualified(Location::Root, QStringLiteral("PerSec"));
    db.exec(QStringLiteral("INSERT INTO %1 (KAYITNO, NO) VALUES (3, 30), (99, 99), (1, 20)").arg(perSec));

    TimesheetRequest r;
    r.from = QDate(2024, 3, 4);
    r.to = QDate(2024, 3, 5);
    r.selectedOnly = true;
    r.dailyTable = QStringLiteral("GelmPuan");
    r.totalsTable = QStringLiteral("Gelmtop");
    const TimesheetRun::Result result = TimesheetRun(site.home.settings()).run(r);
    EXPECT_EQ(result.persons, 2); // the row naming nobody is skipped
    QSqlQuery order = db.exec(QStringLiteral("SELECT Sicil FROM \"Gelmtop\" ORDER BY KayitNo"));
    QList<double> sicil;
    while (order.next())
        sicil.append(order.value(0).toDouble());
    EXPECT_EQ(sicil, (QList<double>{30, 20}));
    EXPECT_EQ(site.count("GelmPuan"), 4);
    EXPECT_EQ(site.count("Sonuc"), 0);
}

TEST(TimesheetRun, StoppingLeavesBothTablesEmpty)
{
    SmallSite site;
    for (int i = 1; i <= 5; ++i) {
        site.person(i, i, QStringLiteral("Kişi %1").arg(i));
        site.workDay(i, "2024-03-05");
    }
    Progress progress;
    int persons = 0;
    QObject::connect(&progress, &Progress::textChanged, [&] {
        if (++persons == 3)
            progress.requestCancel();
    });
    const TimesheetRun::Result result = site.run("2024-03-01", "2024-03-31", &progress);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(site.count("Sonuc"), 0);
    EXPECT_EQ(site.count("TopSonuc"), 0);
    EXPECT_EQ(persons, 3);

    // Without a stop the same run is complete.
    Progress untouched;
    EXPECT_EQ(site.run("2024-03-01", "2024-03-31", &untouched).persons, 5);
    EXPECT_EQ(site.count("TopSonuc"), 5);
}

TEST(TimesheetRun, BadRangeLeavesTheTablesAlone)
{
    SmallSite site;
    site.person(1, 1, QStringLiteral("Ali"));
    site.run("2024-03-01", "2024-03-31");
    ASSERT_EQ(site.count("Sonuc"), 31);
    const struct
    {
        const char *from;
        const char *to;
        const char *message;
    } cases[] = {
        {"2024-03-31", "2024-03-01", "Bitiş tarihi başlangıç tarihinden önce olamaz."},
        {"2024-02-30", "2024-03-01", "Başlangıç tarihi geçersiz."},
        {"2024-03-01", "2024-13-01", "Bitiş tarihi geçersiz."},
        {"0001-01-01", "9999-12-31", "Tarihler 01.01.1900 ile 31.12.2100 arasında olmalı."},
        {"1899-12-31", "1900-01-10", "Tarihler 01.01.1900 ile 31.12.2100 arasında olmalı."},
        {"2100-12-25", "2101-01-01", "Tarihler 01.01.1900 ile 31.12.2100 arasında olmalı."},
        {"2023-01-01", "2024-01-02", "Tarih aralığı en çok 366 gün olabilir."},
        {"2024-01-01", "2025-01-01", "Tarih aralığı en çok 366 gün olabilir."},
    };
    for (const auto &c : cases) {
        try {
            site.run(c.from, c.to);
            ADD_FAILURE() << c.from << " - " << c.to << " was computed";
        } catch (const VeskError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message)) << c.from << " - " << c.to;
        }
    }
    EXPECT_EQ(site.count("Sonuc"), 31);

    // The longest allowed ranges: a leap year, and the last days of 2100.
    EXPECT_EQ(site.run("2024-01-01", "2024-12-31").rows, 366);
    EXPECT_EQ(site.run("2100-12-01", "2100-12-31").rows, 31);
}

TEST(TimesheetRun, ASecondRunOnTheSameTablesIsRefusedAndChangesNothing)
{
    SmallSite site;
    site.person(1, 1, QStringLiteral("Ali"));
    site.run("2024-03-01", "2024-03-31");
    ASSERT_EQ(site.count("Sonuc"), 31);

    // Another process or workstation computing: it holds the tables' lock.
    RunLock other(site.home.settings().dataFile(), QStringLiteral("SONUC"));
    ASSERT_TRUE(other.tryAcquire(0));
    EXPECT_THROW(site.run("2024-03-01", "2024-03-10"), TimesheetRunBusy);
    EXPECT_EQ(site.count("Sonuc"), 31);
    EXPECT_EQ(site.count("TopSonuc"), 1);

    // The reports' scratch tables are a pair of their own.
    TimesheetRequest scratch;
    scratch.from = QDate(2024, 3, 1);
    scratch.to = QDate(2024, 3, 3);
    scratch.dailyTable = QStringLiteral("GelmPuan");
    scratch.totalsTable = QStringLiteral("Gelmtop");
    EXPECT_EQ(TimesheetRun(site.home.settings()).run(scratch).rows, 3);
    RunLock report(site.home.settings().dataFile(), QStringLiteral("GelmPuan"));
    ASSERT_TRUE(report.tryAcquire(0));
    EXPECT_THROW(TimesheetRun(site.home.settings()).run(scratch), TimesheetRunBusy);

    other.release();
    EXPECT_EQ(site.run("2024-03-01", "2024-03-10").rows, 10);
    EXPECT_EQ(site.count("Sonuc"), 10);
}

TEST(TimesheetRun, AFailureWhilePuttingTheTablesInPlaceKeepsThePreviousRun)
{
    SmallSite site;
    site.person(1, 1, QStringLiteral("Ali"));
    site.person(2, 2, QStringLiteral("Ayşe"));
    TimesheetRequest r;
    r.from = QDate(2024, 3, 1);
    r.to = QDate(2024, 3, 31);
    r.dailyTable = QStringLiteral("GelmPuan");
    r.totalsTable = QStringLiteral("Gelmtop");
    TimesheetRun(site.home.settings()).run(r);
    ASSERT_EQ(site.count("Gelmtop"), 2);

    const QStringList daily = site.rows(QStringLiteral("GelmPuan"));
    const QStringList totals = site.rows(QStringLiteral("Gelmtop"));

    // The totals go in first; the daily table then cannot be created (the
    // engine reserves the name), so the totals must go back as well.
    r.from = QDate(2024, 3, 5);
    r.dailyTable = QStringLiteral("sqlite_puan");
    EXPECT_THROW(TimesheetRun(site.home.settings()).run(r), VeskError);
    EXPECT_EQ(site.rows(QStringLiteral("Gelmtop")), totals);
    EXPECT_EQ(site.rows(QStringLiteral("GelmPuan")), daily);

    // The failed range would have given other totals.
    r.dailyTable = QStringLiteral("Puan2");
    r.totalsTable = QStringLiteral("Top2");
    TimesheetRun(site.home.settings()).run(r);
    EXPECT_NE(site.rows(QStringLiteral("Top2")), totals);
}

TEST(TimesheetRun, PunchesBeforeTheRangeStillDecideWhichPunchOpensAPair)
{
    SmallSite site;
    site.person(1, 1, QStringLiteral("Ali"));
    site.punch(1, "2024-01-10 07:00:00"); // a lone old punch: every later role shifts
    site.workDay(1, "2024-03-04");
    site.workDay(1, "2024-03-05");
    site.run("2024-03-04", "2024-03-06");
    Database &db = site.home.db();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"Sonuc\" WHERE Giris = '2024-03-04 17:03:40' AND "
                                       "Cikis = '2024-03-05 07:58:12'"))
                  .toInt(),
              1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"Sonuc\" WHERE Giris = '2024-03-05 17:03:40' AND "
                                       "Cikis IS NULL"))
                  .toInt(),
              1);
}

} // namespace
