#include "reports/ReportGenerator.h"
#include "reports/ReportTestRows.h"
#include "reports/ResultRowFixture.h"
#include "reports/forms/TFrDevamsizRep.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace ResultRowFixture;
using namespace Qt::StringLiterals;

namespace {

QStringList firstCells(const QList<QStringList> &rows)
{
    QStringList out;
    for (const QStringList &r : rows)
        out << r.value(0);
    return out;
}

// Shifts starting 07:30, 08:30 and 09:00; shift 99 does not exist.
struct AbsenceSite
{
    TempHome home;
    AbsenceSite()
    {
        Database &db = home.db();
        addShift(db, 1, u"Erken"_s, u"07:30:00"_s);
        addShift(db, 2, u"Orta"_s, u"08:30:00"_s);
        addShift(db, 3, u"Geç"_s, u"09:00:00"_s);
        addDepartment(db, 4, u"Üretim"_s);
    }
    void row(int sicil, int grup, int gunTip, int gunTip2, const QString &in, const QString &day = u"2024-03-04"_s)
    {
        const QString sicilNo = QStringLiteral("S%1").arg(sicil);
        addDayRow(home.db(), {sicil, sicilNo, QStringLiteral("Kişi %1").arg(sicil), day, in, day + u" 17:00:00"_s,
                              gunTip, gunTip2, grup});
    }
    GeneratedReport run(int kind, const QTime &time = QTime(8, 0))
    {
        ReportRequest request;
        request.kind = kind;
        request.from = QDate(2024, 3, 4);
        request.to = request.from;
        request.fromTime = time;
        return ReportGenerator(home.settings(), home.clock()).generate(request);
    }
};

TEST(AbsenceList, KindThreeListsEveryAbsentPersonOfTheDayOnce)
{
    AbsenceSite site;
    addPerson(site.home.db(), 1, u"S1"_s, u"Kişi 1"_s, 4);
    site.row(1, 3, 4, 128, {});          // absent, shift at 09:00
    site.row(1, 3, 4, 128, {});          // a second row of the same person
    site.row(2, 99, 4, 128, {});         // absent, unknown shift
    site.row(3, 1, 50, 256, u"2024-03-04 08:10:00"_s); // came: not an absence
    site.row(4, 1, 4, 128, {}, u"2024-03-05"_s);       // absent another day
    const GeneratedReport report = site.run(3);
    const QList<QStringList> rows = bandRows(*report.document);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0), (QStringList{u"S1"_s, u"Kişi 1"_s, u"Üretim"_s, u"09:00"_s, u""_s}));
    EXPECT_EQ(rows.at(1), (QStringList{u"S2"_s, u"Kişi 2"_s, u""_s, u""_s, u""_s}));
    // The count is of the persons listed, not of the rows read.
    EXPECT_EQ(bandRows(*report.document, BandKind::Summary).at(0), (QStringList{u"Personel Sayısı :"_s, u"2"_s}));
    const QList<QStringList> head = bandRows(*report.document, BandKind::ColumnHeader);
    EXPECT_EQ(head.at(0), (QStringList{u"Tarih :"_s, u"04.03.2024 00:00"_s}));
}

TEST(AbsenceList, NotYetInListsByTheShiftStartAndTheFirstPunch)
{
    AbsenceSite site;
    site.row(1, 1, 5, 512, u"2024-03-04 08:10:00"_s);  // 07:30 shift, came 08:10: listed
    site.row(2, 2, 50, 256, u"2024-03-04 08:45:00"_s); // 08:30 shift: not yet due
    site.row(3, 3, 4, 128, {});                        // absent, 09:00 shift: not yet due
    site.row(4, 99, 4, 128, {});                       // absent, unknown shift: listed
    site.row(5, 2, 4, 128, {});                        // absent, 08:30 shift: not yet due
    site.row(6, 1, 50, 256, u"2024-03-04 07:25:00"_s); // 07:30 shift, in before the limit
    site.row(7, 99, 5, 512, u"2024-03-04 08:05:00"_s); // unknown shift, in after the limit: listed
    site.row(8, 1, 7, 1024, {});                       // on leave: never
    site.row(9, 1, 4, 128, {});                        // absent, 07:30 shift: listed
    site.row(9, 1, 50, 256, u"2024-03-04 10:00:00"_s); // a later row of the same person
    ReportContext context = contextFor(site.home);
    TFrDevamsizRep::Source source;
    source.table = u"Sonuc"_s;
    source.limit = TFrDevamsizRep::limitOf(QDate(2024, 3, 4), QTime(8, 0));
    const GeneratedReport report = TFrDevamsizRep::build(context, 15, source);
    const QList<QStringList> rows = bandRows(*report.document);
    EXPECT_EQ(firstCells(rows), (QStringList{u"S1"_s, u"S4"_s, u"S7"_s, u"S9"_s}));
    EXPECT_EQ(rows.at(0).at(3), u"07:30"_s);
    EXPECT_EQ(rows.at(0).at(4), u"04.03.2024 08:10"_s);
    EXPECT_EQ(bandRows(*report.document, BandKind::Summary).at(0).at(1), u"4"_s);
}

TEST(AbsenceList, LimitWithoutATimeIsEightOClock)
{
    EXPECT_EQ(TFrDevamsizRep::limitOf(QDate(2024, 3, 4), QTime()), Moment::fromDateTime(QDate(2024, 3, 4), QTime(8, 0)));
    EXPECT_EQ(TFrDevamsizRep::limitOf(QDate(2024, 3, 4), QTime(9, 15)), Moment::fromDateTime(QDate(2024, 3, 4), QTime(9, 15)));
}

TEST(AbsenceList, KindFifteenComputesTheDayItself)
{
    TempHome home;
    Database &db = home.db();
    addSettingsRecord(db);
    addWorkShift(db, 1, u"Erken"_s, u"07:30:00"_s, u"16:30:00"_s);
    addWorkShift(db, 2, u"Orta"_s, u"08:30:00"_s, u"17:30:00"_s);
    addWorkShift(db, 3, u"Geç"_s, u"09:00:00"_s, u"18:00:00"_s);
    addWorker(db, 1, u"Gelen Geç"_s, 1);
    addWorker(db, 2, u"Orta Yok"_s, 2);
    addWorker(db, 3, u"Geç Yok"_s, 3);
    addWorker(db, 4, u"Erken Yok"_s, 1);
    addWorker(db, 5, u"Erken Gelen"_s, 1);
    addPunch(db, 1, u"2024-03-04 08:10:00"_s);
    addPunch(db, 5, u"2024-03-04 07:20:00"_s);
    ReportRequest request;
    request.kind = 15;
    request.from = QDate(2024, 3, 4);
    request.to = request.from;
    request.fromTime = QTime();
    const GeneratedReport report = ReportGenerator(home.settings(), home.clock()).generate(request);
    EXPECT_EQ(firstCells(bandRows(*report.document)), (QStringList{u"S1"_s, u"S4"_s}));
    EXPECT_EQ(bandRows(*report.document, BandKind::ColumnHeader).at(0).at(1), u"04.03.2024 08:00"_s);
    EXPECT_TRUE(db.listTables(Location::Data, u"GelmPuan_????????????????"_s).isEmpty());
}

} // namespace
