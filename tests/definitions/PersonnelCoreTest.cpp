#include "DefinitionsTestData.h"

#include "common/VeskError.h"
#include "definitions/DragLeave.h"
#include "definitions/LeaveEntry.h"
#include "definitions/MovementCorrection.h"
#include "definitions/MovementDuration.h"
#include "definitions/MovementPairModel.h"
#include "definitions/MovementStates.h"
#include "definitions/PassSearches.h"
#include "definitions/PersonDeletion.h"
#include "definitions/TypedMoment.h"
#include "definitions/WageFigures.h"
#include "store/SqlValue.h"

#include <QBrush>
#include <QColor>

#include <gtest/gtest.h>

using namespace DefinitionsTestData;

namespace {

Moment at(int day, int h, int m)
{
    return Moment::fromDateTime(QDate(2024, 3, day), QTime(h, m));
}

void addMovement(TempHome &home, qint64 key, Moment time, int state = 0)
{
    home.db().exec(QStringLiteral("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"ONAY\", \"DUZ\") VALUES (?, ?, ?, 0)"),
                   {double(key), SqlValue::dateTime(time), state});
}

void addLeave(TempHome &home, qint64 key, Moment start, Moment end)
{
    home.db().exec(QStringLiteral("INSERT INTO \"Izinler\" (\"KAYITNO\", \"BAS\", \"SON\", \"IZIN\") VALUES (?, ?, ?, 1)"),
                   {double(key), SqlValue::dateTime(start), SqlValue::dateTime(end)});
}

int stateOf(TempHome &home, qint64 key, Moment time)
{
    return home.db()
        .scalar(QStringLiteral("SELECT \"ONAY\" FROM \"Kayitlar\" WHERE \"KAYITNO\" = ? AND \"GIRIS\" = ?"),
                {double(key), SqlValue::dateTime(time)})
        .toInt();
}

// Settings record 1 checks the time inside against 07:00..10:00.
void addStayLimits(TempHome &home)
{
    home.db().exec(QStringLiteral("INSERT INTO \"Ayarlar\" (\"No\", \"Ad\", \"Secenekler\", \"IcerdeMin\", \"IcerdeMax\", "
                                  "\"BirGunSaat\") VALUES (1, 'Genel', 64, '1899-12-30 07:00:00', "
                                  "'1899-12-30 10:00:00', '07:30:00')"));
}

} // namespace

TEST(MovementDurationTest, HoursTimesHundredPlusMinutesAndDaysAdd2400)
{
    EXPECT_EQ(MovementDuration::between(at(1, 8, 0), at(1, 17, 30)), 930);
    EXPECT_EQ(MovementDuration::between(at(1, 22, 0), at(2, 6, 15)), 815);
    EXPECT_EQ(MovementDuration::between(at(1, 8, 0), at(3, 10, 5)), 5005);
    EXPECT_EQ(MovementDuration::between(Moment(), at(1, 8, 0)), 0);
    EXPECT_EQ(MovementDuration::text(5005), QStringLiteral("50:05"));
    EXPECT_EQ(MovementDuration::text(0), QStringLiteral("00:00"));
}

TEST(MovementStatesTest, ToggledKeepsAtMostOneBit)
{
    EXPECT_EQ(MovementStates::toggled(0, 1), 1);
    EXPECT_EQ(MovementStates::toggled(1, 1), 0);
    EXPECT_EQ(MovementStates::toggled(2, 1), 1);
    EXPECT_EQ(MovementStates::toggled(4, 2), 2);
    EXPECT_EQ(MovementStates::toggled(4, 4), 0);
}

TEST(MovementStatesTest, BothRecordsOfThePairGetTheValue)
{
    TempHome home;
    const qint64 key = addPerson(home, 1);
    addMovement(home, key, at(4, 8, 0), 2);
    addMovement(home, key, at(4, 19, 0), 2);
    MovementStates states(home.db(), home.settings().tableNames);
    // Approving a cancelled pair replaces the bit on both.
    EXPECT_EQ(states.toggle(key, at(4, 19, 0), at(4, 8, 0), MovementStates::Approved), 1);
    EXPECT_EQ(stateOf(home, key, at(4, 8, 0)), 1);
    EXPECT_EQ(stateOf(home, key, at(4, 19, 0)), 1);
    // Pressing it once more leaves no bit.
    states.toggle(key, at(4, 8, 0), at(4, 19, 0), MovementStates::Approved);
    EXPECT_EQ(stateOf(home, key, at(4, 8, 0)), 0);
    EXPECT_EQ(stateOf(home, key, at(4, 19, 0)), 0);
}

TEST(PersonDeletionTest, NothingOfThePersonIsLeftAndOthersKeepTheirs)
{
    TempHome home;
    const qint64 gone = addPerson(home, 1);
    const qint64 kept = addPerson(home, 2);
    for (qint64 key : {gone, kept}) {
        addMovement(home, key, at(4, 8, 0));
        addLeave(home, key, at(5, 8, 0), at(5, 12, 0));
        home.db().exec(QStringLiteral("INSERT INTO \"Ekucret\" (\"KAYITNO\", \"TARIH\", \"TUTAR\", \"TUR\") "
                                      "VALUES (?, '2024-03-04', 10000, 10)"),
                       {key});
        home.db().exec(QStringLiteral("INSERT INTO \"Yeralti\" (\"KAYITNO\", \"GIRIS\") VALUES (?, '2024-03-04 09:00:00')"),
                       {double(key)});
        select(home, key);
    }
    PersonDeletion::remove(home.db(), home.settings().tableNames, gone);
    for (const char *table : {"Personel", "Kayitlar", "Izinler", "Ekucret", "Yeralti", "kok.PerSec"}) {
        const QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE \"KAYITNO\" = ?").arg(QString::fromLatin1(table));
        EXPECT_EQ(count(home, sql, {double(gone)}), 0) << table;
        EXPECT_EQ(count(home, sql, {double(kept)}), 1) << table;
    }
}

TEST(DragLeaveTest, LateEntryAndEarlyExitBecomeHourlyLeave)
{
    const QList<std::optional<DragLeave::Shift>> day = {DragLeave::Shift{8 * 60, 17 * 60}, std::nullopt, std::nullopt};
    // Entry 08:20, previous exit 07:50 (before the shift start) and 08:10 (after it).
    EXPECT_EQ(DragLeave::compute(at(4, 8, 20), at(4, 17, 0), true, day, at(4, 7, 50)),
              (DragLeave::Span{at(4, 8, 0), at(4, 8, 20)}));
    EXPECT_EQ(DragLeave::compute(at(4, 8, 20), at(4, 17, 0), true, day, at(4, 8, 10)),
              (DragLeave::Span{at(4, 8, 10), at(4, 8, 20)}));
    // Exit 16:00, no next record.
    EXPECT_EQ(DragLeave::compute(at(4, 8, 0), at(4, 16, 0), false, day, Moment()),
              (DragLeave::Span{at(4, 16, 0), at(4, 17, 0)}));
    // An entry right at the shift start gives no leave; no shift, none either.
    EXPECT_FALSE(DragLeave::compute(at(4, 8, 0), at(4, 17, 0), true, day, Moment()));
    EXPECT_FALSE(DragLeave::compute(at(4, 8, 20), at(4, 17, 0), true, {std::nullopt, std::nullopt}, Moment()));
    // A second shift that fits the pair better wins over the first.
    const QList<std::optional<DragLeave::Shift>> two = {DragLeave::Shift{0, 8 * 60}, DragLeave::Shift{16 * 60, 24 * 60 - 1}};
    EXPECT_EQ(DragLeave::compute(at(4, 16, 30), at(4, 23, 0), true, two, Moment()),
              (DragLeave::Span{at(4, 16, 0), at(4, 16, 30)}));
}

TEST(DragLeaveTest, FromTheTablesThePairAndTheNeighbourAreFound)
{
    TempHome home;
    addShift(home, 1, QStringLiteral("08:00"), QStringLiteral("17:00"));
    const qint64 key = addPerson(home, 1);
    home.db().exec(QStringLiteral("UPDATE \"Personel\" SET \"MESAI1\" = 1 WHERE \"KAYITNO\" = ?"), {key});
    addMovement(home, key, at(4, 6, 0));
    addMovement(home, key, at(4, 8, 10));
    addMovement(home, key, at(4, 8, 20));
    addMovement(home, key, at(4, 16, 0));
    EXPECT_EQ(DragLeave::forRecord(home.db(), home.settings().tableNames, key, 2),
              (DragLeave::Span{at(4, 8, 10), at(4, 8, 20)}));
    EXPECT_EQ(DragLeave::forRecord(home.db(), home.settings().tableNames, key, 3),
              (DragLeave::Span{at(4, 16, 0), at(4, 17, 0)}));
}

TEST(PassSearchesTest, FaultyPassesAndOverlappingLeaves)
{
    TempHome home;
    addStayLimits(home);
    const qint64 unchecked = addPerson(home, 1);
    const qint64 a = addPerson(home, 2);
    const qint64 b = addPerson(home, 3);
    home.db().exec(QStringLiteral("UPDATE \"Personel\" SET \"AYAR\" = 1 WHERE \"KAYITNO\" IN (?, ?)"), {a, b});
    addMovement(home, unchecked, at(4, 8, 0));
    addMovement(home, unchecked, at(4, 23, 0)); // 15 hours, but no limits for this person
    addMovement(home, a, at(4, 8, 0));
    addMovement(home, a, at(4, 17, 0));         // 9 hours: fine
    addMovement(home, a, at(5, 8, 0));
    addMovement(home, a, at(5, 20, 0), 1);      // 12 hours but approved
    addMovement(home, b, at(4, 8, 0));
    addMovement(home, b, at(4, 12, 0));         // 4 hours: too short
    const QList<qint64> persons = {unchecked, a, b};
    PassSearches search(home.db(), home.settings().tableNames);
    EXPECT_EQ(search.faultyPass(persons, 0, 0), (PassSearches::Hit{2, 1}));
    // Repeated from the hit, it stops at the same record.
    EXPECT_EQ(search.faultyPass(persons, 2, 1), (PassSearches::Hit{2, 1}));
    EXPECT_FALSE(search.faultyPass(persons, 2, 2));

    // Touching leaves overlap; the search starts after the current leave.
    addLeave(home, a, at(1, 8, 0), at(1, 12, 0));
    addLeave(home, a, at(1, 12, 0), at(1, 13, 0));
    addLeave(home, a, at(2, 8, 0), at(2, 9, 0));
    EXPECT_EQ(search.overlappingLeave(persons, 0, -1), (PassSearches::Hit{1, 1}));
    EXPECT_FALSE(search.overlappingLeave(persons, 1, 1));
}

TEST(WageFiguresTest, DailyAndHourlyWages)
{
    const Money monthly = Money::fromDouble(9000);
    EXPECT_EQ(WageFigures::dailyWage(monthly), Money::fromDouble(300));
    EXPECT_EQ(WageFigures::hourlyWage(monthly, 7 * 60 + 30), Money::fromDouble(40));
    EXPECT_EQ(WageFigures::hourlyWage(Money::fromDouble(1000), 7 * 60), Money::fromUnits(47619)); // 4,7619 truncated
    const WageFigures shown = WageFigures::of(monthly, 1, 7 * 60 + 30);
    EXPECT_EQ(shown.daily, QStringLiteral("300,00 TL"));
    EXPECT_EQ(shown.hourly, QStringLiteral("40,00 TL"));
    EXPECT_EQ(WageFigures::of(monthly, 0, 450).daily, QStringLiteral("'Tanımlar' sahası boş"));
    EXPECT_TRUE(WageFigures::of(monthly, 1, 0).hourly.isEmpty());

    TempHome home;
    addStayLimits(home);
    EXPECT_EQ(WageFigures::dayMinutesOf(home.db(), 1), 450);
    EXPECT_EQ(WageFigures::dayMinutesOf(home.db(), 9), 0);
}

TEST(MovementPairModelTest, TwoRecordsARowWithDurationsColoursAndStates)
{
    PersonPasses p;
    p.checksStay = true;
    p.stayMin = 700;
    p.stayMax = 1000;
    p.movements = {{at(8, 8, 0), 0, 0, 0}, {at(8, 17, 0), 0, 10, 0}, {at(9, 8, 0), 4, 0, 230}, {at(9, 20, 0), 4, 0, 230},
                   {at(11, 8, 0), 0, 0, 0}};
    MovementPairModel model;
    model.setPasses(p);
    ASSERT_EQ(model.rowCount(), 3);
    auto text = [&](int row, int column) { return model.index(row, column).data().toString(); };
    EXPECT_EQ(text(0, MovementPairModel::Giris), QStringLiteral("08.03.2024 08:00"));
    EXPECT_EQ(text(0, MovementPairModel::Sure), QStringLiteral("09:00"));
    EXPECT_EQ(text(1, MovementPairModel::GirisGun), text(1, MovementPairModel::CikisGun));
    EXPECT_EQ(text(1, MovementPairModel::Sure), QStringLiteral("12:00"));
    EXPECT_EQ(text(1, MovementPairModel::Durum), QStringLiteral("02:30"));
    EXPECT_EQ(text(0, MovementPairModel::Durum), QString());
    EXPECT_EQ(text(2, MovementPairModel::Cikis), QString());
    EXPECT_EQ(model.recordIndex(2, MovementPairModel::Cikis), -1);
    // Hand-entered exit in red; Saturday's day name in red, Friday's white.
    EXPECT_EQ(model.index(0, MovementPairModel::Cikis).data(Qt::BackgroundRole).value<QBrush>().color(),
              MovementPairModel::handColour());
    EXPECT_FALSE(model.index(0, MovementPairModel::Giris).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(model.index(0, MovementPairModel::GirisGun).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
    EXPECT_EQ(model.index(1, MovementPairModel::GirisGun).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    // 12 hours is outside 07:00-10:00, but the balancing state explains it.
    EXPECT_EQ(model.index(1, MovementPairModel::Sure).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_FALSE(model.index(1, MovementPairModel::Durum).data(MovementPairModel::FaultRole).toBool());
    EXPECT_EQ(model.index(1, MovementPairModel::Durum).data(MovementPairModel::StateRole).toInt(), 4);
}

TEST(TypedMomentTest, ImpossibleDatesAndMissingTimesAreRefused)
{
    QString error;
    EXPECT_EQ(TypedMoment::read(QStringLiteral("15.03.2024 08:05"), &error), at(15, 8, 5));
    EXPECT_TRUE(error.isEmpty());
    struct Case
    {
        const char *text;
        const char *message;
    };
    for (const Case c : {Case{"31.02.2024 08:00", "31.02.2024 diye bir tarih yok. Geçerli bir tarih giriniz."},
                         Case{"15.03.2024 __:__", "Saat girilmedi. Zamanı gg.aa.yyyy ss:dd biçiminde giriniz."},
                         Case{"15.03.2024", "Saat girilmedi. Zamanı gg.aa.yyyy ss:dd biçiminde giriniz."},
                         Case{"15.03.2024 25:00", "25:00 geçerli bir saat değil."},
                         Case{"__.__.____ __:__", "Zaman okunamadı. Zamanı gg.aa.yyyy ss:dd biçiminde giriniz."}}) {
        EXPECT_FALSE(TypedMoment::read(QString::fromUtf8(c.text), &error)) << c.text;
        EXPECT_EQ(error, QString::fromUtf8(c.message)) << c.text;
    }
}

TEST(MovementCorrectionTest, ChangedAndNewRecordsAreMarkedAndDuplicatesRefused)
{
    TempHome home;
    const qint64 key = addPerson(home, 1);
    addMovement(home, key, at(4, 8, 0), 1);
    addMovement(home, key, at(4, 17, 0), 1);
    MovementCorrection correction(home.db(), home.settings().tableNames);
    auto hand = [&](Moment m) {
        return count(home, QStringLiteral("SELECT \"DUZ\" FROM \"Kayitlar\" WHERE \"KAYITNO\" = ? AND \"GIRIS\" = ?"),
                     {double(key), SqlValue::dateTime(m)});
    };
    correction.post(key, at(4, 8, 0), at(4, 8, 0));
    EXPECT_EQ(hand(at(4, 8, 0)), 0);
    correction.post(key, at(4, 8, 0), at(4, 7, 55));
    EXPECT_EQ(hand(at(4, 7, 55)), 10);
    EXPECT_EQ(stateOf(home, key, at(4, 7, 55)), 1);
    correction.post(key, Moment(), at(5, 8, 0));
    EXPECT_EQ(hand(at(5, 8, 0)), 10);
    EXPECT_THROW(correction.post(key, at(5, 8, 0), at(4, 17, 0)), VeskError);
    EXPECT_EQ(hand(at(5, 8, 0)), 10);
    EXPECT_EQ(count(home, QStringLiteral("SELECT count(*) FROM \"Kayitlar\"")), 3);
}

TEST(LeaveEntryTest, ALeaveWithoutTypeIsNotStored)
{
    TempHome home;
    const qint64 key = addPerson(home, 1);
    LeaveEntry::Leave dragged{at(4, 8, 0), at(4, 8, 20), 0, {}};
    EXPECT_EQ(LeaveEntry::error(dragged), QStringLiteral("İzin türü seçilmedi. Listeden bir izin seçiniz."));
    EXPECT_THROW(LeaveEntry::post(home.db(), home.settings().tableNames, key, dragged), VeskError);
    EXPECT_EQ(count(home, QStringLiteral("SELECT count(*) FROM \"Izinler\"")), 0);
    dragged.type = 2;
    dragged.reason = QStringLiteral("Doktor");
    LeaveEntry::post(home.db(), home.settings().tableNames, key, dragged);
    EXPECT_EQ(count(home, QStringLiteral("SELECT count(*) FROM \"Izinler\" WHERE \"IZIN\" = 2")), 1);
    EXPECT_THROW(LeaveEntry::post(home.db(), home.settings().tableNames, key, dragged), VeskError);
}

TEST(LeaveEntryTest, ARefusedCorrectionKeepsTheStoredLeave)
{
    TempHome home;
    const qint64 key = addPerson(home, 1);
    const PeriodTableNames &names = home.settings().tableNames;
    LeaveEntry::post(home.db(), names, key, {at(4, 8, 0), at(4, 12, 0), 1, QStringLiteral("A")});
    LeaveEntry::post(home.db(), names, key, {at(5, 8, 0), at(5, 12, 0), 1, QStringLiteral("B")});
    // Moving the first onto the second is refused and undone as a whole.
    EXPECT_THROW(LeaveEntry::replace(home.db(), names, key, at(4, 8, 0), at(4, 12, 0),
                                     {at(5, 8, 0), at(5, 12, 0), 2, QStringLiteral("A")}),
                 VeskError);
    EXPECT_EQ(count(home, QStringLiteral("SELECT count(*) FROM \"Izinler\" WHERE \"NEDEN\" = 'A'")), 1);
    LeaveEntry::replace(home.db(), names, key, at(4, 8, 0), at(4, 12, 0), {at(4, 9, 0), at(4, 12, 0), 2, QStringLiteral("A")});
    EXPECT_EQ(count(home, QStringLiteral("SELECT count(*) FROM \"Izinler\" WHERE \"IZIN\" = 2 AND \"NEDEN\" = 'A'")), 1);
    EXPECT_EQ(count(home, QStringLiteral("SELECT count(*) FROM \"Izinler\"")), 2);
    LeaveEntry::remove(home.db(), names, key, at(5, 8, 0), at(5, 12, 0));
    EXPECT_EQ(count(home, QStringLiteral("SELECT count(*) FROM \"Izinler\"")), 1);
}
