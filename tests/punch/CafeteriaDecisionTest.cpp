#include "PunchTestData.h"

#include "common/VeskError.h"
#include "punch/OnlineControl.h"
#include "punch/OnlineDecisionService.h"
#include "punch/OnlineLogStore.h"
#include "punch/PassDecider.h"
#include "punch/PassStore.h"
#include "punch/PassTerminal.h"
#include "punch/TerminalAnswer.h"
#include "punch/TerminalDisplay.h"
#include "store/SqlValue.h"
#include "support/TempHome.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace PunchTestData;

namespace {

constexpr qint64 Cafeteria = 3;
constexpr qint64 OtherCafeteria = 4;
constexpr qint64 Gate = 5;

void addMeal(Database &db, qint64 cafeteria, int no, const QString &first, const QString &last, const QString &start,
             const QString &end)
{
    db.exec(QStringLiteral("INSERT INTO \"Yemek\" (\"YEMEKHANE\", \"NO\", \"AD\", \"BASTAR\", \"BITTAR\", \"BAS\", \"BIT\") "
                           "VALUES (?, ?, 'Öğle', ?, ?, ?, ?)"),
            {cafeteria, no, SqlValue::date(at(first)), SqlValue::date(at(last)), QString(start + QStringLiteral(":00")),
             QString(end + QStringLiteral(":00"))});
}

void addEntitlement(Database &db, qint64 recordKey, int meal, int limit = 0)
{
    db.exec(QStringLiteral("INSERT INTO \"Kredi\" (\"KAYITNO\", \"Tur\", \"Yemek\", \"Tarih\", \"Limit\") VALUES (?, 1, ?, "
                           "'2011-12-01', ?)"),
            {recordKey, meal, limit});
}

PassEvent pass(qint64 device, int purpose, qint64 enrolment, const QString &time, const QString &card = {})
{
    PassEvent e;
    e.terminal = 0;
    e.device = device;
    e.purpose = purpose;
    e.enrolment = enrolment;
    e.cardText = card;
    e.eventTime = at(time);
    return e;
}

class CafeteriaDecisionTest : public ::testing::Test
{
protected:
    CafeteriaDecisionTest()
        : home(TempHome::Tables::Prepared, at(QStringLiteral("05.12.2011 07:00:00")))
        , journal(home.settings().folder, home.clock())
        , decider(home.db(), home.settings().tableNames)
        , store(home.db(), home.settings().tableNames, journal)
    {
        addMeal(home.db(), Cafeteria, 1, QStringLiteral("01.12.2011"), QStringLiteral("31.12.2011"),
                QStringLiteral("11:30"), QStringLiteral("13:30"));
        addMeal(home.db(), OtherCafeteria, 2, QStringLiteral("01.12.2011"), QStringLiteral("31.12.2011"),
                QStringLiteral("11:30"), QStringLiteral("13:30"));
    }

    // Decides and stores; returns the decision and its save result.
    std::pair<PassDecision, int> decideAndStore(const PassEvent &e)
    {
        const PassDecision d = decider.decide(e);
        return {d, store.store(d)};
    }

    QStringList journalText()
    {
        return journalLines(home.settings().folder.depoDir() + QStringLiteral("Onl20111205.txt"));
    }

    TempHome home;
    OnlineLogStore journal;
    PassDecider decider;
    PassStore store;
};

} // namespace

TEST_F(CafeteriaDecisionTest, TheLastCreditIsTakenThenTheNextPassIsRefused)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25).withCredit(1).named(QStringLiteral("ALİ V")));
    addEntitlement(home.db(), key, 1);

    const auto [first, saved] = decideAndStore(pass(Cafeteria, 1, 25, QStringLiteral("05.12.2011 12:01:17")));
    EXPECT_EQ(first.status, PassStatus::ApprovedCredit);
    EXPECT_EQ(saved, PassStore::AllSaved);
    const TerminalAnswer approved = TerminalAnswer::forDecision(first);
    EXPECT_EQ(approved.rows, (QStringList{QStringLiteral("ONAYLANDI.      "), QStringLiteral("ALİ V           "),
                                          QStringLiteral("  Afiyet Olsun  "), QStringLiteral("Kalan Kredi: 0  ")}));
    EXPECT_EQ(approved.sound, 0);

    const auto [second, saved2] = decideAndStore(pass(Cafeteria, 1, 25, QStringLiteral("05.12.2011 12:05:00")));
    EXPECT_EQ(second.status, PassStatus::NoCredit);
    const TerminalAnswer refused = TerminalAnswer::forDecision(second);
    EXPECT_EQ(refused.rows, (QStringList{QStringLiteral("   REDDEDİLDİ ! "), QStringLiteral("ALİ V           "),
                                         QStringLiteral("                "), QStringLiteral("Krediniz YOK !  ")}));
    EXPECT_EQ(refused.sound, 2);
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"KalanKredi\" FROM \"Personel\"")).toInt(), 0);

    EXPECT_EQ(journalText(), (QStringList{QStringLiteral("0000000025 %1 000 05.12.2011 12:01:17 00003 00")
                                              .arg(key, 10, 10, QLatin1Char('0')),
                                          QStringLiteral("0000000025 %1 001 05.12.2011 12:05:00 00003 00")
                                              .arg(key, 10, 10, QLatin1Char('0'))}));
    QSqlQuery meals = home.db().exec(QStringLiteral("SELECT \"ZAMAN\", \"YEMEKHANE\", \"DURUM\" FROM \"YMK2011\" ORDER BY \"ZAMAN\""));
    ASSERT_TRUE(meals.next());
    EXPECT_EQ(meals.value(0).toString(), QStringLiteral("2011-12-05 12:01:00"));
    EXPECT_EQ(meals.value(1).toInt(), Cafeteria);
    EXPECT_EQ(meals.value(2).toInt(), 0);
    ASSERT_TRUE(meals.next());
    EXPECT_EQ(meals.value(2).toInt(), 1);
}

TEST_F(CafeteriaDecisionTest, PassesQueuedWhenTheServiceClosesAreDecidedAndStored)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25).withCredit(2).named(QStringLiteral("ALİ V")));
    addEntitlement(home.db(), key, 1);
    OnlineDecisionService service(home.settings().dataFile(), home.settings().rootFile(), home.settings().tableNames,
                                  journal);
    ASSERT_TRUE(service.open());
    QSignalSpy decided(&service, &OnlineDecisionService::decided);
    QSignalSpy stored(&service, &OnlineDecisionService::stored);

    // Both arrive while the thread is busy; the stop comes before they are decided.
    service.handle(pass(Cafeteria, 1, 25, QStringLiteral("05.12.2011 12:01:17")));
    service.handle(pass(Cafeteria, 1, 25, QStringLiteral("05.12.2011 12:05:00")));
    EXPECT_EQ(decided.count(), 0);
    service.close();

    ASSERT_EQ(decided.count(), 2);
    ASSERT_EQ(stored.count(), 2);
    EXPECT_EQ(decided.at(0).at(0).value<PassDecision>().status, PassStatus::ApprovedCredit);
    EXPECT_EQ(decided.at(1).at(0).value<PassDecision>().status, PassStatus::ApprovedCredit);
    EXPECT_EQ(stored.at(0).at(1).toInt(), PassStore::AllSaved);
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"YMK2011\"")).toInt(), 2);
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT count(*) FROM kok.\"ONL201112\"")).toInt(), 2);
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"KalanKredi\" FROM \"Personel\"")).toInt(), 0);
    EXPECT_EQ(journalText().size(), 2);
}

TEST_F(CafeteriaDecisionTest, ASecondPassInTheSameMinuteIsRefusedAndTakesNothing)
{
    const qint64 credit = addPerson(home.db(), PersonSpec(25).withCredit(5).named(QStringLiteral("ALİ")));
    addEntitlement(home.db(), credit, 1);
    const qint64 limited = addPerson(home.db(), PersonSpec(30).withLimitMode().named(QStringLiteral("AYŞE")));
    addEntitlement(home.db(), limited, 1, 3);
    struct Case
    {
        qint64 no;
        qint64 key;
        PassStatus approval;
    };
    const Case cases[] = {{25, credit, PassStatus::ApprovedCredit}, {30, limited, PassStatus::ApprovedLimit}};
    for (const Case &c : cases) {
        OnlineDecisionService service(home.settings().dataFile(), home.settings().rootFile(),
                                      home.settings().tableNames, journal);
        ASSERT_TRUE(service.open());
        QSignalSpy stored(&service, &OnlineDecisionService::stored);
        service.handle(pass(Cafeteria, 1, c.no, QStringLiteral("05.12.2011 12:01:05")));
        service.handle(pass(Cafeteria, 1, c.no, QStringLiteral("05.12.2011 12:01:50")));
        service.close();
        ASSERT_EQ(stored.count(), 2);
        const auto first = stored.at(0).at(0).value<PassDecision>();
        const auto second = stored.at(1).at(0).value<PassDecision>();
        EXPECT_EQ(first.status, c.approval) << c.no;
        EXPECT_EQ(stored.at(0).at(1).toInt(), PassStore::AllSaved) << c.no;
        EXPECT_EQ(second.status, PassStatus::AlreadyPassed) << c.no;
        EXPECT_EQ(stored.at(1).at(1).toInt(), PassStore::AllSaved) << c.no;
        const TerminalAnswer refused = TerminalAnswer::forDecision(second);
        EXPECT_EQ(refused.rows.mid(2), (QStringList{QStringLiteral("Bu dakikada     "), QStringLiteral("zaten geçtiniz  ")}));
        EXPECT_EQ(refused.sound, 2);
        EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"YMK2011\" WHERE \"KAYITNO\" = ?"), {c.key}).toInt(),
                  1)
            << c.no;
        EXPECT_EQ(home.db()
                      .scalar(QStringLiteral("SELECT group_concat(\"Durum\") FROM kok.\"ONL201112\" WHERE \"No\" = ?"),
                              {double(c.no)})
                      .toString(),
                  QStringLiteral("0,12"))
            << c.no;
    }
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"KalanKredi\" FROM \"Personel\" WHERE \"NO\" = 25")).toInt(), 4);
    EXPECT_EQ(passStatusText(12), QStringLiteral("Bu dakikada zaten geçtiniz"));
}

TEST_F(CafeteriaDecisionTest, AnApprovedMealThatCannotBeStoredGivesTheCreditBack)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25).withCredit(5).named(QStringLiteral("ALİ")));
    addEntitlement(home.db(), key, 1);
    home.db().exec(QStringLiteral("CREATE TRIGGER \"full\" BEFORE INSERT ON \"YMK2011\" BEGIN "
                                  "SELECT RAISE(ABORT, 'disk dolu'); END"));
    OnlineDecisionService service(home.settings().dataFile(), home.settings().rootFile(), home.settings().tableNames,
                                  journal);
    ASSERT_TRUE(service.open());
    QSignalSpy stored(&service, &OnlineDecisionService::stored);
    QSignalSpy failed(&service, &OnlineDecisionService::failed);
    service.handle(pass(Cafeteria, 1, 25, QStringLiteral("05.12.2011 12:01:05")));
    service.close();

    ASSERT_EQ(stored.count(), 1);
    const auto d = stored.at(0).at(0).value<PassDecision>();
    EXPECT_EQ(d.status, PassStatus::NotStored);
    EXPECT_EQ(stored.at(0).at(1).toInt(), PassStore::MealFailed);
    EXPECT_EQ(TerminalAnswer::forDecision(d).rows[0], QStringLiteral("   REDDEDİLDİ ! "));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed.at(0).at(0).toString().contains(QStringLiteral("kredi düşülmedi")));
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"KalanKredi\" FROM \"Personel\"")).toInt(), 5);
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"Durum\" FROM kok.\"ONL201112\"")).toInt(), 13);
}

TEST_F(CafeteriaDecisionTest, TheLimitCountsApprovedPassesOfTheMealWindow)
{
    const qint64 key = addPerson(home.db(), PersonSpec(30).withLimitMode().named(QStringLiteral("AYŞE")));
    addEntitlement(home.db(), key, 1, 2);
    decideAndStore(pass(Cafeteria, 1, 30, QStringLiteral("04.12.2011 12:00:00"))); // yesterday's window
    const auto [first, s1] = decideAndStore(pass(Cafeteria, 1, 30, QStringLiteral("05.12.2011 11:45:00")));
    EXPECT_EQ(first.status, PassStatus::ApprovedLimit);
    EXPECT_EQ(TerminalAnswer::forDecision(first).rows[3], QStringLiteral("2 : 1           "));
    const auto [second, s2] = decideAndStore(pass(Cafeteria, 1, 30, QStringLiteral("05.12.2011 12:10:00")));
    EXPECT_EQ(second.status, PassStatus::ApprovedLimit);
    EXPECT_EQ(TerminalAnswer::forDecision(second).rows[3], QStringLiteral("2 : 2           "));
    const auto [third, s3] = decideAndStore(pass(Cafeteria, 1, 30, QStringLiteral("05.12.2011 12:20:00")));
    EXPECT_EQ(third.status, PassStatus::LimitReached);
    const TerminalAnswer answer = TerminalAnswer::forDecision(third);
    EXPECT_EQ(answer.rows[2], QStringLiteral("Limit Aşımı !   "));
    EXPECT_EQ(answer.rows[3], QStringLiteral("2 : 3           "));
    EXPECT_EQ(journalText().last(), QStringLiteral("0000000030 %1 003 05.12.2011 12:20:00 00003 00").arg(key, 10, 10, QLatin1Char('0')));
}

TEST_F(CafeteriaDecisionTest, DateTimeAndCafeteriaRefusals)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25).withCredit(10).named(QStringLiteral("ALİ")));
    addEntitlement(home.db(), key, 1);
    const qint64 elsewhere = addPerson(home.db(), PersonSpec(26).withCredit(10).named(QStringLiteral("VELİ")));
    addEntitlement(home.db(), elsewhere, 2);
    struct Case
    {
        qint64 no;
        const char *time;
        PassStatus status;
        const char *row2;
    };
    const Case cases[] = {
        {25, "05.12.2011 13:31:00", PassStatus::TimeNotSuitable, " Yemek Saatiniz "},
        {25, "05.12.2011 13:30:01", PassStatus::TimeNotSuitable, " Yemek Saatiniz "},
        {25, "05.01.2012 12:00:00", PassStatus::DateNotSuitable, " Yemek Tarihiniz"},
        {25, "05.01.2012 18:00:00", PassStatus::DateAndTimeNotSuitable, " Yemek Zamanınız"},
        {26, "05.12.2011 12:00:00", PassStatus::NoMealHere, "  Burada yemek  "},
        {25, "05.12.2011 11:30:00", PassStatus::ApprovedCredit, "  Afiyet Olsun  "},
    };
    for (const Case &c : cases) {
        const PassDecision d = decider.decide(pass(Cafeteria, 1, c.no, QString::fromLatin1(c.time)));
        EXPECT_EQ(d.status, c.status) << c.time;
        EXPECT_EQ(TerminalAnswer::forDecision(d).rows[2], QString::fromUtf8(c.row2)) << c.time;
    }
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"KalanKredi\" FROM \"Personel\" WHERE \"NO\" = 25")).toInt(), 9);
}

TEST_F(CafeteriaDecisionTest, UnknownCardsAndPersonsAreLoggedButNotJournalled)
{
    addPerson(home.db(), PersonSpec(25, 5000).withCredit(3));
    const auto [card, s1] = decideAndStore(pass(Cafeteria, 1, CardPassEnrolment, QStringLiteral("05.12.2011 12:00:00"),
                                                QStringLiteral("123456")));
    EXPECT_EQ(card.status, PassStatus::UnknownCard);
    EXPECT_EQ(TerminalAnswer::forDecision(card).rows,
              (QStringList{QStringLiteral("TANIMSIZ KART..."), QStringLiteral("                "),
                           QStringLiteral("123456          "), QStringLiteral("                ")}));
    const auto [person, s2] = decideAndStore(pass(Cafeteria, 1, 77, QStringLiteral("05.12.2011 12:00:05")));
    EXPECT_EQ(person.status, PassStatus::UnknownPerson);
    EXPECT_EQ(TerminalAnswer::forDecision(person).rows,
              (QStringList{QStringLiteral("   REDDEDİLDİ ! "), QStringLiteral("77              "),
                           QStringLiteral("Personel        "), QStringLiteral("Tanımsız !!!    ")}));

    QSqlQuery log = home.db().exec(QStringLiteral("SELECT \"No\", \"Durum\", \"Kapi\", \"LogZaman\", \"CihazZaman\", \"Durum1\" "
                                                  "FROM kok.\"ONL201112\" ORDER BY \"KayitNo\""));
    ASSERT_TRUE(log.next());
    EXPECT_EQ(log.value(0).toDouble(), 16777215.0);
    EXPECT_EQ(log.value(1).toInt(), 8);
    EXPECT_EQ(log.value(2).toInt(), Cafeteria);
    EXPECT_EQ(log.value(3).toString(), QStringLiteral("2011-12-05 12:00:00"));
    EXPECT_EQ(log.value(4), log.value(3));
    ASSERT_TRUE(log.next());
    EXPECT_EQ(log.value(0).toDouble(), 77.0);
    EXPECT_EQ(log.value(1).toInt(), 7);
    EXPECT_TRUE(journalText().isEmpty());
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"YMK2011\"")).toInt(), 0);

    // The card a person holds is that person's pass.
    EXPECT_EQ(decider.decide(pass(Cafeteria, 1, CardPassEnrolment, QStringLiteral("05.12.2011 12:00:00"),
                                  QStringLiteral("5000")))
                  .person,
              25);
}

TEST_F(CafeteriaDecisionTest, AnAttendanceTerminalApprovesAndWritesAMovement)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25).inUnion());
    const auto [d, saved] = decideAndStore(pass(Gate, 2, 25, QStringLiteral("05.12.2011 08:02:33")));
    EXPECT_EQ(d.status, PassStatus::ApprovedAttendance);
    EXPECT_EQ(saved, PassStore::AllSaved);
    EXPECT_EQ(TerminalAnswer::forDecision(d).rows,
              (QStringList{QStringLiteral("ONAYLANDI.      "), QStringLiteral("                "),
                           QStringLiteral("                "), QStringLiteral("                ")}));
    EXPECT_EQ(movements(home.db()), (QList<Movement>{{key, at(QStringLiteral("05.12.2011 08:02")), int(Gate), 0, 0}}));
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"Durum1\" FROM kok.\"ONL201112\"")).toInt(), 1);

    // A second pass in the same minute is kept in the log, not in the movements.
    const auto [again, savedAgain] = decideAndStore(pass(Gate, 2, 25, QStringLiteral("05.12.2011 08:02:50")));
    EXPECT_EQ(savedAgain, PassStore::MovementFailed);
    EXPECT_TRUE(journalText().last().endsWith(QStringLiteral(" 00005 04")));
    // A terminal of no known purpose decides nothing and answers nothing.
    const PassDecision none = decider.decide(pass(9, 0, 25, QStringLiteral("05.12.2011 08:03:00")));
    EXPECT_EQ(none.status, PassStatus::NoDecision);
    EXPECT_TRUE(TerminalAnswer::forDecision(none).isEmpty());
}

TEST_F(CafeteriaDecisionTest, AMissingLogTableShowsInTheSaveResult)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25).withCredit(5));
    addEntitlement(home.db(), key, 1);
    home.db().exec(QStringLiteral("DROP TABLE kok.\"ONL201112\""));
    PassStore broken(home.db(), home.settings().tableNames, journal);
    const PassDecision d = decider.decide(pass(Cafeteria, 1, 25, QStringLiteral("05.12.2011 12:00:00")));
    EXPECT_EQ(broken.store(d), PassStore::AllSaved | PassStore::LogFailed);
    EXPECT_EQ(broken.store(d), PassStore::LogAndMealFailed); // the same minute again
}

namespace {

// A terminal driven by the test: events are raised on its own thread.
class FakeDisplay : public TerminalDisplay
{
public:
    bool enableClock(bool) override { return true; }
    bool writeLcd(int row, int, const QString &text) override
    {
        QMutexLocker l(&mutex);
        rows.append(QStringLiteral("%1:%2").arg(row).arg(text));
        return true;
    }
    bool playVoiceByIndex(int index) override
    {
        QMutexLocker l(&mutex);
        sounds.append(index);
        return true;
    }
    QMutex mutex;
    QStringList rows;
    QList<int> sounds;
};

class FakePassTerminal : public PassTerminal
{
public:
    bool connectDevice(const DeviceRow &) override
    {
        Q_EMIT connected();
        return true;
    }
    TerminalDisplay &display() override { return m_display; }
    FakeDisplay m_display;
};

} // namespace

TEST(OnlineControl, FiftySimultaneousPassesInOneMinuteTakeOneCreditForTheOneStoredMeal)
{
    TempHome home(TempHome::Tables::Prepared, at(QStringLiteral("05.12.2011 07:00:00")));
    addMeal(home.db(), Cafeteria, 1, QStringLiteral("01.12.2011"), QStringLiteral("31.12.2011"), QStringLiteral("00:00"),
            QStringLiteral("23:59"));
    const qint64 key = addPerson(home.db(), PersonSpec(25).withCredit(30));
    addEntitlement(home.db(), key, 1);
    home.clock().set(at(QStringLiteral("05.12.2011 12:00:00")));

    QMutex mutex;
    QList<FakePassTerminal *> terminals;
    OnlineControl control(home.settings().folder, home.settings().dataFile(), home.settings().rootFile(),
                          home.settings().tableNames, home.clock(), [&](const DeviceRow &) {
                              auto t = std::make_unique<FakePassTerminal>();
                              QMutexLocker l(&mutex);
                              terminals.append(t.get());
                              return std::unique_ptr<PassTerminal>(std::move(t));
                          });
    QSignalSpy connected(&control, &OnlineControl::deviceConnected);
    QSignalSpy answered(&control, &OnlineControl::passAnswered);
    QSignalSpy stored(&control, &OnlineControl::passStored);
    QList<DeviceRow> devices;
    for (int i = 0; i < 5; ++i)
        devices.append(device(Cafeteria + 10 * i, QStringLiteral("Standart"), QStringLiteral("YEMEKHANE"),
                              QStringLiteral("ONLINE")));
    for (DeviceRow &d : devices)
        d.no = Cafeteria; // five readers at the same cafeteria
    control.start(devices);
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected.size() == 5; }, 10000));

    for (FakePassTerminal *t : terminals)
        for (int i = 0; i < 10; ++i)
            QMetaObject::invokeMethod(t, [t] { Q_EMIT t->attendance(25); }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored.size() == 50 && answered.size() == 50; }, 20000));
    control.stop();

    // One person in one minute: one meal can be stored, so one credit is
    // taken and every other pass is refused without touching the credit.
    int approved = 0;
    for (const QList<QVariant> &args : stored) {
        const auto d = args.at(0).value<PassDecision>();
        approved += d.status == PassStatus::ApprovedCredit ? 1 : 0;
        EXPECT_TRUE(d.status == PassStatus::ApprovedCredit || d.status == PassStatus::AlreadyPassed);
    }
    const int meals = home.db().scalar(QStringLiteral("SELECT count(*) FROM \"YMK2011\" WHERE \"DURUM\" = 0")).toInt();
    const int creditsTaken = 30 - home.db().scalar(QStringLiteral("SELECT \"KalanKredi\" FROM \"Personel\"")).toInt();
    EXPECT_EQ(approved, 1);
    EXPECT_EQ(meals, 1);
    EXPECT_EQ(creditsTaken, 1);
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT count(*) FROM kok.\"ONL201112\" WHERE \"Durum\" = 0")).toInt(), 1);
    int sounds = 0;
    for (FakePassTerminal *t : terminals)
        sounds += int(t->m_display.sounds.size());
    EXPECT_EQ(sounds, 50);
    EXPECT_EQ(journalLines(home.settings().folder.depoDir() + QStringLiteral("Onl20111205.txt")).size(), 50);
}

TEST(OnlineControl, TablesThatCannotBeOpenedStopTheStartBeforeAnyTerminalIsContacted)
{
    TempHome home;
    int created = 0;
    OnlineControl control(home.settings().folder, home.path() + QStringLiteral("no/such/folder/data.db"),
                          home.settings().rootFile(), home.settings().tableNames, home.clock(), [&](const DeviceRow &) {
                              ++created;
                              return std::unique_ptr<PassTerminal>(std::make_unique<FakePassTerminal>());
                          });
    EXPECT_THROW(control.start({device(3, QStringLiteral("Standart"), QStringLiteral("YEMEKHANE"), QStringLiteral("ONLINE"))}),
                 VeskError);
    // Stopped means its threads have ended: nothing can be created later.
    EXPECT_FALSE(control.isRunning());
    EXPECT_EQ(created, 0);
}
