#include "reports/ReportGenerator.h"
#include "reports/ReportTestRows.h"
#include "reports/ResultRowFixture.h"
#include "reports/ScratchResults.h"
#include "reports/forms/TFrPuKartRep.h"
#include "reports/output/LogicalRows.h"
#include "store/Database.h"
#include "store/RunLock.h"
#include "support/TempHome.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace ResultRowFixture;
using namespace Qt::StringLiterals;

namespace {

QStringList texts(std::initializer_list<const char16_t *> cells)
{
    QStringList out;
    for (const char16_t *c : cells)
        out << QString::fromUtf16(c);
    return out;
}

// Two persons over a week: worked days (one with a second pair, one with a
// hand-typed entry), a single punch, an absence, known and unknown leave and
// a weekly rest day.
struct DailySite
{
    TempHome home;
    DailySite()
    {
        Database &db = home.db();
        addShift(db, 1, QStringLiteral("Gündüz"), QStringLiteral("08:00:00"));
        addShift(db, 2, QStringLiteral("Akşam"), QStringLiteral("16:00:00"));
        addLeaveType(db, 2, QStringLiteral("Yıllık İzin"), QStringLiteral("Yİ"));
        const QString p1 = QStringLiteral("Çağrı Işık"), p2 = QStringLiteral("Gülşen Öztürk");
        const QString s1 = QStringLiteral("S-101"), s2 = QStringLiteral("S-102");
        addDayRow(db, {101, s1, p1, u"2024-03-04"_s, u"2024-03-04 08:10:00"_s, u"2024-03-04 17:05:00"_s, 50, 256, 1, 10, 0, 10, 0, 5});
        addDayRow(db, {101, s1, p1, u"2024-03-04"_s, u"2024-03-04 18:00:00"_s, u"2024-03-04 19:30:00"_s, 50, 256, 1, 0, 0, 0, 0, 90});
        addDayRow(db, {101, s1, p1, u"2024-03-05"_s, u"2024-03-05 08:00:00"_s, u"2024-03-05 17:00:00"_s, 4, 128, 1});
        addDayRow(db, {102, s2, p2, u"2024-03-04"_s, u"2024-03-04 07:55:00"_s, {}, 5, 512, 2});
        DayRow leave{102, s2, p2, u"2024-03-05"_s, u"2024-03-05 08:00:00"_s, {}, 7, 1024, 2};
        leave.girisIzinTip = 2;
        addDayRow(db, leave);
        leave.day = u"2024-03-06"_s;
        leave.giris = u"2024-03-06 08:00:00"_s;
        leave.girisIzinTip = 9;
        addDayRow(db, leave);
        addDayRow(db, {102, s2, p2, u"2024-03-10"_s, u"2024-03-10 00:00:00"_s, {}, 3, 64, 2});
    }
    GeneratedReport build(bool summary)
    {
        ReportContext context = contextFor(home);
        return TFrPuKartRep::build(context, QStringLiteral("Sonuc"), false, summary);
    }
};

TEST(DailyList, PrintsEachPersonDayOnceWithItsTimesStateAndCounts)
{
    DailySite site;
    const GeneratedReport report = site.build(false);
    const QList<QStringList> rows = bandRows(*report.document);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.at(0), texts({u"1", u"S-101", u"Çağrı Işık", u"Gündüz", u"*04/03 08:10 --> 04/03 17:05", u"00:10", u"",
                                 u"00:05", u"Geldi"}));
    EXPECT_EQ(rows.at(1), texts({u"", u"", u"", u"", u" 04/03 18:00 --> 04/03 19:30", u"", u"", u"01:30", u"Geldi"}));
    EXPECT_EQ(rows.at(2), texts({u"2", u"S-101", u"Çağrı Işık", u"Gündüz", u" 05/03     Devamsız", u"", u"", u"", u"Gelmedi"}));
    EXPECT_EQ(rows.at(3), texts({u"3", u"S-102", u"Gülşen Öztürk", u"Akşam", u" 04/03 07:55 --> __/__ __:__", u"", u"", u"",
                                 u"Geldi"}));
    EXPECT_EQ(rows.at(4).at(4), u" 05/03     Yıllık İzin"_s);
    EXPECT_EQ(rows.at(4).at(8), u"Yıllık İzin"_s);
    EXPECT_EQ(rows.at(5).at(4), u" 06/03     Belirsiz İzin:9"_s);
    EXPECT_EQ(rows.at(6), texts({u"6", u"S-102", u"Gülşen Öztürk", u"Akşam", u" 10/03     Hafta Tatili", u"", u"", u"",
                                 u"Gelmedi"}));

    const QList<QStringList> summary = bandRows(*report.document, BandKind::Summary);
    ASSERT_EQ(summary.size(), 1);
    EXPECT_EQ(summary.at(0), texts({u"Toplamlar:", u"Gelen:", u"2", u"Devamsız :", u"1", u"İzin:", u"2", u"Hafta Tatili :",
                                    u"1", u"Resmi Tatil :", u"0", u"Genel Toplam", u"6"}));

    // Every text of a row takes its day's colour: red absence, navy rest day.
    QList<quint32> colours;
    for (const LogicalRows::Row &row : LogicalRows::collect(*report.document))
        if (row.band == BandKind::Detail)
            colours << report.document->style(row.cells.at(4).style).colour;
    EXPECT_EQ(colours, (QList<quint32>{0xff000000, 0xff000000, 0xffff0000, 0xff000000, 0xff000000, 0xff000000, 0xff000080}));
}

TEST(DailyList, SummaryKeepsOnlyTheStateAndTheDaysWithoutWork)
{
    DailySite site;
    const GeneratedReport report = site.build(true);
    const QList<QStringList> heads = bandRows(*report.document, BandKind::ColumnHeader);
    ASSERT_FALSE(heads.isEmpty());
    EXPECT_EQ(heads.at(0), texts({u"Sıra", u"Sicil", u"Personel", u"Vardiya", u"Açıklama", u"Durum"}));
    const QList<QStringList> rows = bandRows(*report.document);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.at(0), texts({u"1", u"S-101", u"Çağrı Işık", u"Gündüz", u"", u"Geldi"}));
    EXPECT_EQ(rows.at(3).at(4), u" 04/03 07:55 --> __/__ __:__"_s);
    EXPECT_EQ(rows.at(2).at(4), u" 05/03     Devamsız"_s);
}

// A site the timesheet run can compute: one day shift, two persons.
struct ComputedSite
{
    TempHome home;
    ComputedSite()
    {
        Database &db = home.db();
        addSettingsRecord(db);
        addWorkShift(db, 1, QStringLiteral("Gündüz"), QStringLiteral("08:00:00"), QStringLiteral("17:00:00"));
        addWorker(db, 1, QStringLiteral("Ali"), 1);
        addWorker(db, 2, QStringLiteral("Ayşe"), 1);
        addPunch(db, 1, QStringLiteral("2024-03-04 08:00:00"));
        addPunch(db, 1, QStringLiteral("2024-03-04 17:00:00"));
    }
    int scratchTables()
    {
        return int(home.db().listTables(Location::Data, ScratchResults::dailyPrefix() + QString(16, u'?')).size()
                   + home.db().listTables(Location::Data, ScratchResults::totalsPrefix() + QString(16, u'?')).size());
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DailyList, ComputesItsOwnDaysAndLeavesThePeriodAndItsResultsAlone)
{
    ComputedSite site;
    ProgramSettings &settings = site.home.settings();
    settings.rapBaslangic = Moment::fromDate(QDate(2024, 2, 1));
    settings.rapBitis = Moment::fromDate(QDate(2024, 2, 29));
    SaveSettings(settings);
    const QByteArray periodFile = fileBytes(settings.periodSettingsFile());
    ASSERT_FALSE(periodFile.isEmpty());
    addTotals(site.home.db(), 77, QStringLiteral("Önceki Hesap"));

    ReportRequest request;
    request.kind = 2;
    request.from = QDate(2024, 3, 4);
    request.to = QDate(2024, 3, 5);
    const GeneratedReport report = ReportGenerator(settings, site.home.clock()).generate(request);

    const QList<QStringList> rows = bandRows(*report.document);
    ASSERT_EQ(rows.size(), 4); // two persons, two days
    EXPECT_EQ(rows.at(0).at(4), u" 04/03 08:00 --> 04/03 17:00"_s);
    EXPECT_EQ(rows.at(0).at(8), u"Geldi"_s);
    EXPECT_EQ(rows.at(1).at(8), u"Gelmedi"_s);
    EXPECT_EQ(bandRows(*report.document, BandKind::Summary).at(0).at(2), u"1"_s); // came
    // The head shows the chosen days, not the report period.
    bool chosenDays = false;
    for (const ReportItem &item : report.document->page(0).items)
        chosenDays = chosenDays || report.document->string(item.ref) == u"05.03.2024"_s;
    EXPECT_TRUE(chosenDays);

    EXPECT_EQ(fileBytes(settings.periodSettingsFile()), periodFile);
    EXPECT_EQ(site.home.db().scalar(u"SELECT count(*) FROM \"TopSonuc\""_s).toInt(), 1);
    EXPECT_EQ(site.home.db().scalar(u"SELECT count(*) FROM \"Sonuc\""_s).toInt(), 0);
    EXPECT_EQ(site.scratchTables(), 0);
}

TEST(ScratchResults, TwoRunsAtOnceKeepTheirOwnTables)
{
    ComputedSite site;
    ScratchResults first(site.home.db(), site.home.settings());
    ScratchResults second(site.home.db(), site.home.settings());
    EXPECT_NE(first.dailyTable(), second.dailyTable());
    ASSERT_TRUE(first.compute(QDate(2024, 3, 4), QDate(2024, 3, 4), false, nullptr));
    ASSERT_TRUE(second.compute(QDate(2024, 3, 4), QDate(2024, 3, 6), false, nullptr));
    const auto count = [&](const QString &table) {
        return site.home.db().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(Database::qualified(Location::Data, table))).toInt();
    };
    EXPECT_EQ(count(first.dailyTable()), 2);
    EXPECT_EQ(count(second.dailyTable()), 6);
    EXPECT_EQ(count(first.totalsTable()), 2);
}

TEST(ScratchResults, SweepsPairsLeftBehindButNotOnesInUse)
{
    ComputedSite site;
    Database &db = site.home.db();
    const QString orphan = u"0123456789abcdef"_s, inUse = u"fedcba9876543210"_s;
    for (const QString &suffix : {orphan, inUse}) {
        db.exec(QStringLiteral("CREATE TABLE %1 (x)").arg(Database::qualified(Location::Data, ScratchResults::dailyPrefix() + suffix)));
        db.exec(QStringLiteral("CREATE TABLE %1 (x)").arg(Database::qualified(Location::Data, ScratchResults::totalsPrefix() + suffix)));
    }
    db.exec(QStringLiteral("CREATE TABLE %1 (x)").arg(Database::qualified(Location::Data, u"Hazirlanan_GelmPuan_"_s + orphan)));
    RunLock owner(db.dataFile(), u"rapor_"_s + inUse);
    ASSERT_TRUE(owner.tryAcquire(0));
    {
        ScratchResults scratch(db, site.home.settings());
        EXPECT_FALSE(db.tableExists(Location::Data, ScratchResults::dailyPrefix() + orphan));
        EXPECT_FALSE(db.tableExists(Location::Data, ScratchResults::totalsPrefix() + orphan));
        EXPECT_FALSE(db.tableExists(Location::Data, u"Hazirlanan_GelmPuan_"_s + orphan));
        EXPECT_TRUE(db.tableExists(Location::Data, ScratchResults::dailyPrefix() + inUse));
        ASSERT_TRUE(scratch.compute(QDate(2024, 3, 4), QDate(2024, 3, 4), false, nullptr));
        EXPECT_TRUE(db.tableExists(Location::Data, scratch.dailyTable()));
    }
    EXPECT_EQ(site.scratchTables(), 2); // only the pair in use
}

} // namespace
