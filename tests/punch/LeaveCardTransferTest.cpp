#include "PunchTestData.h"

#include "common/Prompter.h"
#include "punch/LeaveCardShiftOverlap.h"
#include "punch/LeaveCardTransfer.h"
#include "store/SqlValue.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace PunchTestData;

namespace {
int minutes(const char *hhmm)
{
    const QTime t = QTime::fromString(QString::fromLatin1(hhmm), QStringLiteral("HH:mm"));
    return t.hour() * 60 + t.minute();
}

struct LeaveRecord
{
    qint64 recordKey;
    Moment start;
    Moment end;
    int type;
    bool operator==(const LeaveRecord &) const = default;
};

QList<LeaveRecord> leaveRecords(Database &db)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"KAYITNO\", \"BAS\", \"SON\", \"IZIN\" FROM \"Izinler\" "
                                         "ORDER BY \"KAYITNO\", \"BAS\""));
    QList<LeaveRecord> out;
    while (q.next())
        out.append({std::llround(q.value(0).toDouble()), SqlValue::toMoment(q.value(1)), SqlValue::toMoment(q.value(2)),
                    SqlValue::toInt(q.value(3))});
    return out;
}
} // namespace

TEST(LeaveCardShiftOverlap, MeasuresOverlapOrMinusTheDistanceToTheShiftStart)
{
    struct Case
    {
        const char *entry, *exit, *start, *end;
        int value;
    };
    const Case cases[] = {
        {"08:12", "14:00", "06:00", "14:00", 348},  // inside the shift from the entry on
        {"07:00", "15:00", "06:00", "14:00", 420},
        {"23:00", "07:00", "22:00", "06:00", 420},  // a night shift
        {"15:00", "16:00", "06:00", "14:00", -900}, // after the shift: no overlap
        {"15:00", "16:00", "17:00", "22:00", -120}, // before the shift
        {"08:12", "14:00", "15:00", "23:00", -408},
        {"09:00", "09:00", "08:00", "17:00", 0},    // an entry without exit
    };
    for (const Case &c : cases)
        EXPECT_EQ(LeaveCardShiftOverlap(minutes(c.entry), minutes(c.exit), minutes(c.start), minutes(c.end)), c.value)
            << c.entry << "-" << c.exit << " / " << c.start << "-" << c.end;
}

class LeaveCardTransferTest : public ::testing::Test
{
protected:
    LeaveCardTransfer::Result transfer(bool restart)
    {
        LeaveCardTransfer t(home.db(), home.settings().tableNames);
        return t.runAndReport(restart, prompter);
    }

    TempHome home;
    ScriptedPrompter prompter;
};

TEST_F(LeaveCardTransferTest, EntriesRunFromTheShiftStartAndExitsToTheShiftEndBoundedByTheNeighbours)
{
    Database &db = home.db();
    addShift(db, 1, QStringLiteral("06:00"), QStringLiteral("14:00"));
    addShift(db, 2, QStringLiteral("09:00"), QStringLiteral("17:00"));
    const qint64 early = addPerson(db, PersonSpec(1).withShifts({1}));
    addMovement(db, early, at(QStringLiteral("04.12.2011 06:00")));
    addMovement(db, early, at(QStringLiteral("04.12.2011 14:00")));
    addMovement(db, early, at(QStringLiteral("05.12.2011 08:12")), 4); // third: an entry
    addMovement(db, early, at(QStringLiteral("05.12.2011 14:00")));
    const qint64 day = addPerson(db, PersonSpec(2).withShifts({2}));
    addMovement(db, day, at(QStringLiteral("05.12.2011 09:00")));
    addMovement(db, day, at(QStringLiteral("05.12.2011 11:00")), 2); // second: an exit
    addMovement(db, day, at(QStringLiteral("05.12.2011 13:30")));
    const qint64 noShift = addPerson(db, PersonSpec(3));
    addMovement(db, noShift, at(QStringLiteral("05.12.2011 10:00")), 2);

    const LeaveCardTransfer::Result r = transfer(false);
    EXPECT_EQ(r.selected, 3);
    EXPECT_EQ(r.transferred, 2);
    EXPECT_EQ(leaveRecords(db),
              (QList<LeaveRecord>{{early, at(QStringLiteral("05.12.2011 06:00")), at(QStringLiteral("05.12.2011 08:12")), 4},
                                  {day, at(QStringLiteral("05.12.2011 11:00")), at(QStringLiteral("05.12.2011 13:30")), 2}}));
    for (const Movement &m : movements(db))
        EXPECT_EQ(m.aktar, m.tur > 0 ? 1 : 0);
    ASSERT_EQ(prompter.records().size(), 1);
    EXPECT_EQ(prompter.records()[0].caption, QStringLiteral("İzin Aktarma"));
    EXPECT_EQ(prompter.records()[0].text, QStringLiteral("Aktarım işlemi tamamlandı."));
}

TEST_F(LeaveCardTransferTest, TheBestFittingShiftIsChosenEvenAmongNegativeMeasures)
{
    Database &db = home.db();
    addShift(db, 1, QStringLiteral("06:00"), QStringLiteral("14:00"));
    addShift(db, 3, QStringLiteral("15:00"), QStringLiteral("23:00"));
    addShift(db, 5, QStringLiteral("17:00"), QStringLiteral("22:00"));
    // Mesai1 (15–23) misses the pair, Mesai2 (06–14) overlaps it.
    const qint64 a = addPerson(db, PersonSpec(1).withShifts({3, 1}));
    addMovement(db, a, at(QStringLiteral("05.12.2011 08:12")), 4);
    addMovement(db, a, at(QStringLiteral("05.12.2011 14:00")));
    // Both miss; Mesai2 (17–22) is nearer than Mesai1 (06–14), so its start is taken.
    const qint64 b = addPerson(db, PersonSpec(2).withShifts({1, 5}));
    addMovement(db, b, at(QStringLiteral("05.12.2011 15:00")), 4);
    addMovement(db, b, at(QStringLiteral("05.12.2011 16:00")));
    transfer(false);
    EXPECT_EQ(leaveRecords(db),
              (QList<LeaveRecord>{{a, at(QStringLiteral("05.12.2011 06:00")), at(QStringLiteral("05.12.2011 08:12")), 4},
                                  {b, at(QStringLiteral("04.12.2011 17:00")), at(QStringLiteral("05.12.2011 15:00")), 4}}));
}

TEST_F(LeaveCardTransferTest, StartingOverVisitsTransferredRowsAgainWithoutDoublingLeave)
{
    Database &db = home.db();
    addShift(db, 1, QStringLiteral("08:00"), QStringLiteral("17:00"));
    const qint64 p = addPerson(db, PersonSpec(1).withShifts({1}));
    addMovement(db, p, at(QStringLiteral("05.12.2011 10:00")), 4);
    addMovement(db, p, at(QStringLiteral("05.12.2011 17:00")));
    EXPECT_EQ(transfer(false).transferred, 1);

    prompter.clear();
    EXPECT_EQ(transfer(false).selected, 0);
    ASSERT_EQ(prompter.records().size(), 1);
    EXPECT_EQ(prompter.records()[0].caption, QStringLiteral("İzin Kartı"));
    EXPECT_EQ(prompter.records()[0].text, QStringLiteral("Aktarılacak İzin Kartı bulunamadı."));

    prompter.clear();
    const LeaveCardTransfer::Result again = transfer(true);
    EXPECT_EQ(again.visited, 1);
    EXPECT_EQ(again.transferred, 0);
    EXPECT_EQ(leaveRecords(db).size(), 1);
    EXPECT_EQ(prompter.records()[0].text, QStringLiteral("Aktarım işlemi tamamlandı."));
}

TEST_F(LeaveCardTransferTest, MovementsWrittenWithoutTheTransferFlagAreStillFound)
{
    Database &db = home.db();
    addShift(db, 1, QStringLiteral("08:00"), QStringLiteral("17:00"));
    const qint64 p = addPerson(db, PersonSpec(1).withShifts({1}));
    db.exec(QStringLiteral("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"TUR\") VALUES (?, ?, 4)"),
            {double(p), SqlValue::dateTime(at(QStringLiteral("05.12.2011 10:00")))});
    EXPECT_EQ(transfer(false).transferred, 1);
}

TEST(LeaveCardsCommand, TransfersOnceThenFindsNothingUnlessRestarted)
{
    TempHome home;
    addShift(home.db(), 1, QStringLiteral("08:00"), QStringLiteral("17:00"));
    const qint64 p = addPerson(home.db(), PersonSpec(1).withShifts({1}));
    addMovement(home.db(), p, at(QStringLiteral("14.03.2024 10:00")), 4);
    const QStringList args{QStringLiteral("leave-cards"), QStringLiteral("--home"), home.path()};
    const CliResult first = runCli(args);
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, QStringLiteral("Aktarılan İzin: 1 / 1\nAktarım işlemi tamamlandı.\n"));
    const CliResult second = runCli(args);
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_TRUE(second.err.contains(QStringLiteral("Aktarılacak İzin Kartı bulunamadı.")));
    const CliResult restart = runCli(args + QStringList{QStringLiteral("--restart")});
    EXPECT_EQ(restart.exitCode, 0);
    EXPECT_EQ(restart.out, QStringLiteral("Aktarılan İzin: 0 / 1\nAktarım işlemi tamamlandı.\n"));
}
