/*
 * Drives the on-line pass controller end to end against a separate terminal simulator process that
 * serves four ZK terminals, using a temporary home whose database, settings and clock the tests
 * fill. The fixture maps simulator index i to device numbers[i], starts OnlineControl with a
 * ZkPassTerminal for every device, and records its connect, answer and store signals with spies.
 * Each pass sets the test clock, sends one simulator command and waits for both an answer and a
 * store before reading the terminal's display, its sounds or the last decision. Results are also
 * checked in the database tables, the daily online journal and the output of the vesk-cli binary.
 */
#include "PunchTestData.h"

#include "punch/OnlineControl.h"
#include "punch/ZkPassTerminal.h"
#include "store/SqlValue.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"
#include "support/TermsimProcess.h"

#include <QJsonArray>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace PunchTestData;

namespace {

// Device numbers as they appear in the device rows; Cafeteria is used for two terminals, so two
// readers share one cafeteria number.
constexpr qint64 Cafeteria = 3;
constexpr qint64 OtherCafeteria = 4;
constexpr qint64 Gate = 5;

// Adds a meal valid for all of 2024; start and end are given as HH:mm and stored with seconds
// appended, so "11:30" becomes "11:30:00".
void addMeal(Database &db, qint64 cafeteria, int no, const QString &start, const QString &end)
{
    db.exec(QStringLiteral("INSERT INTO \"Yemek\" (\"YEMEKHANE\", \"NO\", \"AD\", \"BASTAR\", \"BITTAR\", \"BAS\", \"BIT\") "
                           "VALUES (?, ?, 'Öğle', '2024-01-01', '2024-12-31', ?, ?)"),
            {cafeteria, no, QString(start + QStringLiteral(":00")), QString(end + QStringLiteral(":00"))});
}

// Gives a person a Kredi row for one meal number; the meal number, not the cafeteria, decides
// where it applies, as the NoMealHere case below shows.
void addEntitlement(Database &db, qint64 recordKey, int meal, int limit = 0)
{
    db.exec(QStringLiteral("INSERT INTO \"Kredi\" (\"KAYITNO\", \"Tur\", \"Yemek\", \"Tarih\", \"Limit\") "
                           "VALUES (?, 1, ?, '2024-01-01', ?)"),
            {recordKey, meal, limit});
}

// Turns the simulator's JSON array of display lines into strings; any element that is not a string
// becomes an empty string.
QStringList strings(const QJsonArray &array)
{
    QStringList out;
    for (const QJsonValue &v : array)
        out.append(v.toString());
    return out;
}

// Three simulated card terminals on-line: two readers of cafeteria 3 and
// one of cafeteria 4, plus an attendance gate.
class CafeteriaIntegrationTest : public ::testing::Test
{
protected:
    // Starts the simulator, builds one device row per simulated terminal pointed at that
    // terminal's host and port, and sets the clock to noon on 15.03.2024, inside the 11:30–13:30
    // meal window of both cafeterias.
    void SetUp() override
    {
        // One "--zk 0" pair per terminal; the four pairs give simulator indices 0 to 3, matched in
        // order to numbers[] below.
        sim = std::make_unique<TermsimProcess>(QStringList{QStringLiteral("--zk"), QStringLiteral("0"), QStringLiteral("--zk"),
                                                           QStringLiteral("0"), QStringLiteral("--zk"), QStringLiteral("0"),
                                                           QStringLiteral("--zk"), QStringLiteral("0")});
        // A fatal assertion here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(sim->isReady()) << sim->errorText().toStdString();
        Database &db = home.db();
        const qint64 numbers[] = {Cafeteria, Cafeteria, OtherCafeteria, Gate};
        for (int i = 0; i < 4; ++i) {
            // The gate gets kind VESK and the rest YEMEKHANE; all start as ONLINE.
            DeviceRow d = device(numbers[i], QStringLiteral("Standart"),
                                 numbers[i] == Gate ? QStringLiteral("VESK") : QStringLiteral("YEMEKHANE"),
                                 QStringLiteral("ONLINE"));
            d.ip = sim->host(i);
            d.port = sim->port(i);
            devices.append(d);
        }
        addMeal(db, Cafeteria, 1, QStringLiteral("11:30"), QStringLiteral("13:30"));
        addMeal(db, OtherCafeteria, 2, QStringLiteral("11:30"), QStringLiteral("13:30"));
        home.clock().set(at(QStringLiteral("15.03.2024 12:00:00")));
    }

    // Destroys the controller while the simulator and the temporary home still exist.
    void TearDown() override { control.reset(); }

    // Must run before pass(), lastDecision() or anything else that uses the spies, since they are
    // created here.
    void startControl()
    {
        // The factory ignores the row it is given and returns a ZkPassTerminal for every device.
        control = std::make_unique<OnlineControl>(home.settings().folder, home.settings().dataFile(),
                                                  home.settings().rootFile(), home.settings().tableNames, home.clock(),
                                                  [](const DeviceRow &) { return std::make_unique<ZkPassTerminal>(); });
        // The spies are attached before start() so that no early signal is missed.
        connected = std::make_unique<QSignalSpy>(control.get(), &OnlineControl::deviceConnected);
        answered = std::make_unique<QSignalSpy>(control.get(), &OnlineControl::passAnswered);
        stored = std::make_unique<QSignalSpy>(control.get(), &OnlineControl::passStored);
        control->start(devices);
        // Waits up to 20 s until each listed device has connected once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return connected->size() == devices.size(); }, 20000));
    }

    // Sends the control command for terminal `index`, waits for the answer
    // and its storing, and returns what the terminal shows.
    QStringList pass(int index, const QString &command, const QString &time)
    {
        home.clock().set(at(time));
        // Counts are taken before sending so that the wait below reacts only to this pass's
        // signals, not to earlier ones.
        const qsizetype before = stored->size();
        const qsizetype answeredBefore = answered->size();
        // %1 is filled with the terminal's port, which is how the simulator picks the terminal;
        // "punch %1 25" becomes "punch <port> 25".
        EXPECT_EQ(sim->command(command.arg(sim->port(index))), QStringLiteral("ok"));
        // Both the answer to the terminal and the store must arrive before the display or the
        // decision is read.
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored->size() > before && answered->size() > answeredBefore; }, 10000));
        return strings(sim->state(sim->port(index)).value(QStringLiteral("display")).toArray());
    }

    // Decision carried as the first argument of the latest passStored signal, whichever terminal
    // sent it.
    PassDecision lastDecision() { return stored->last().at(0).value<PassDecision>(); }
    // Gives -1 when the terminal has played no sound yet, otherwise the most recent sound code.
    int lastSound(int index)
    {
        const QJsonArray sounds = sim->state(sim->port(index)).value(QStringLiteral("sounds")).toArray();
        return sounds.isEmpty() ? -1 : sounds.last().toInt();
    }
    QStringList onlineJournal()
    {
        // The file name carries the date that the tests set on the clock, 15.03.2024.
        return journalLines(home.settings().folder.depoDir() + QStringLiteral("Onl20240315.txt"));
    }

    TempHome home;
    std::unique_ptr<TermsimProcess> sim;
    QList<DeviceRow> devices;
    std::unique_ptr<OnlineControl> control;
    std::unique_ptr<QSignalSpy> connected, answered, stored;
};

} // namespace

TEST_F(CafeteriaIntegrationTest, CreditLimitTimeCafeteriaAndUnknownCardOnTheTerminal)
{
    Database &db = home.db();
    const qint64 credit = addPerson(db, PersonSpec(25).withCredit(1).named(QStringLiteral("ALİ")));
    addEntitlement(db, credit, 1);
    const qint64 limited = addPerson(db, PersonSpec(30).withLimitMode().named(QStringLiteral("AYŞE")));
    addEntitlement(db, limited, 1, 2);
    const qint64 elsewhere = addPerson(db, PersonSpec(26).withCredit(5).named(QStringLiteral("VELİ")));
    addEntitlement(db, elsewhere, 2);
    const qint64 worker = addPerson(db, PersonSpec(40));
    startControl();
    const QString punch = QStringLiteral("punch %1 ");

    // Person 25 has a credit of 1: the first pass is approved, shows 0 left and plays sound 0.
    EXPECT_EQ(pass(0, punch + QStringLiteral("25"), QStringLiteral("15.03.2024 12:01:17")),
              (QStringList{QStringLiteral("ONAYLANDI.      "), QStringLiteral("ALİ             "),
                           QStringLiteral("  Afiyet Olsun  "), QStringLiteral("Kalan Kredi: 0  ")}));
    EXPECT_EQ(lastSound(0), 0);
    // The second pass, at the other reader of the same cafeteria, is refused for lack of credit
    // and plays sound 2.
    EXPECT_EQ(pass(1, punch + QStringLiteral("25"), QStringLiteral("15.03.2024 12:02:00"))[3],
              QStringLiteral("Krediniz YOK !  "));
    EXPECT_EQ(lastDecision().status, PassStatus::NoCredit);
    EXPECT_EQ(lastSound(1), 2);

    EXPECT_EQ(pass(0, punch + QStringLiteral("30"), QStringLiteral("15.03.2024 12:10:00"))[3], QStringLiteral("2 : 1           "));
    EXPECT_EQ(pass(0, punch + QStringLiteral("30"), QStringLiteral("15.03.2024 12:20:00"))[3], QStringLiteral("2 : 2           "));
    // The third pass, made at the other reader, is refused as LimitReached and shows 2 : 3, so the
    // readers of one cafeteria share the count.
    const QStringList limit = pass(1, punch + QStringLiteral("30"), QStringLiteral("15.03.2024 12:30:00"));
    EXPECT_EQ(lastDecision().status, PassStatus::LimitReached);
    EXPECT_EQ(limit[2], QStringLiteral("Limit Aşımı !   "));
    EXPECT_EQ(limit[3], QStringLiteral("2 : 3           "));

    // 13:31 is one minute after the 13:30 end of the window, so the pass is refused for its time.
    EXPECT_EQ(pass(0, punch + QStringLiteral("30"), QStringLiteral("15.03.2024 13:31:00"))[2], QStringLiteral(" Yemek Saatiniz "));
    EXPECT_EQ(lastDecision().status, PassStatus::TimeNotSuitable);
    // Person 26 is entitled only to meal 2, which belongs to cafeteria 4, so cafeteria 3 refuses.
    EXPECT_EQ(pass(0, punch + QStringLiteral("26"), QStringLiteral("15.03.2024 12:40:00"))[3], QStringLiteral("yeme izniniz YOK"));
    EXPECT_EQ(lastDecision().status, PassStatus::NoMealHere);
    // The same person at the other cafeteria is served.
    pass(2, punch + QStringLiteral("26"), QStringLiteral("15.03.2024 12:41:00"));
    EXPECT_EQ(lastDecision().status, PassStatus::ApprovedCredit);

    // The card number is set on the terminal first; the verify command with -1 then reads it as a
    // card that matches no person.
    EXPECT_EQ(sim->command(QStringLiteral("card %1 123456").arg(sim->port(0))), QStringLiteral("ok"));
    EXPECT_EQ(pass(0, QStringLiteral("verify %1 -1"), QStringLiteral("15.03.2024 12:50:00")),
              (QStringList{QStringLiteral("TANIMSIZ KART..."), QStringLiteral("                "),
                           QStringLiteral("123456          "), QStringLiteral("                ")}));
    EXPECT_EQ(lastDecision().status, PassStatus::UnknownCard);
    // The unknown card is written to the ONL202403 table in the kok schema with Durum 8.
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"No\" FROM kok.\"ONL202403\" WHERE \"Durum\" = 8")).toDouble(),
              16777215.0);

    // The gate terminal records attendance: one movement for the worker, with the seconds of
    // 12:55:42 dropped.
    pass(3, punch + QStringLiteral("40"), QStringLiteral("15.03.2024 12:55:42"));
    EXPECT_EQ(lastDecision().status, PassStatus::ApprovedAttendance);
    EXPECT_EQ(movements(home.db()), (QList<Movement>{{worker, at(QStringLiteral("15.03.2024 12:55")), int(Gate), 0, 0}}));

    // The journal is read only after the controller has stopped.
    control->stop();
    const QStringList lines = onlineJournal();
    ASSERT_EQ(lines.size(), 9); // every pass but the unknown card
    // Each line holds the card number and the record key padded to ten digits, a three-digit code
    // (000 for the approval, 001 for the no-credit refusal), the date and time with seconds, and
    // the device number padded to five.
    EXPECT_EQ(lines.first(), QStringLiteral("0000000025 %1 000 15.03.2024 12:01:17 00003 00").arg(credit, 10, 10, QLatin1Char('0')));
    EXPECT_EQ(lines[1], QStringLiteral("0000000025 %1 001 15.03.2024 12:02:00 00003 00").arg(credit, 10, 10, QLatin1Char('0')));
    EXPECT_EQ(lines.last(), QStringLiteral("0000000040 %1 000 15.03.2024 12:55:42 00005 00").arg(worker, 10, 10, QLatin1Char('0')));
}

TEST_F(CafeteriaIntegrationTest, FiftySimultaneousPassesTakeAsManyCreditsAsMealsStored)
{
    const qint64 key = addPerson(home.db(), PersonSpec(27).withCredit(30));
    addEntitlement(home.db(), key, 1);
    startControl();
    // All fall in one minute: one meal row can be kept, so one credit.
    for (int i = 0; i < 50; ++i)
        sim->command(QStringLiteral("punch %1 27").arg(sim->port(i % 2)));
    // The command results are not checked; the wait counts all fifty stores and answers, with the
    // clock still at 12:00 from SetUp for every punch.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored->size() == 50 && answered->size() == 50; }, 30000))
        << stored->size() << " stored, " << answered->size() << " answered";
    control->stop();
    int approved = 0;
    for (const QList<QVariant> &args : *stored)
        approved += args.at(0).value<PassDecision>().status == PassStatus::ApprovedCredit ? 1 : 0;
    // DURUM 0 rows of the year's meal table count the served meals; the credit drop must equal
    // that count, here 30 - 29 = 1.
    const int meals = home.db().scalar(QStringLiteral("SELECT count(*) FROM \"YMK2024\" WHERE \"DURUM\" = 0")).toInt();
    EXPECT_EQ(approved, 1);
    EXPECT_EQ(meals, 1);
    EXPECT_EQ(30 - home.db().scalar(QStringLiteral("SELECT \"KalanKredi\" FROM \"Personel\" WHERE \"NO\" = 27")).toInt(),
              meals);
    // Every pass, approved or refused, must have played one sound on one of the two readers.
    const int sounds = int(sim->state(sim->port(0)).value(QStringLiteral("sounds")).toArray().size()
                           + sim->state(sim->port(1)).value(QStringLiteral("sounds")).toArray().size());
    EXPECT_EQ(sounds, 50);
}

TEST_F(CafeteriaIntegrationTest, TheCommandLinePrintsOneLinePerDecision)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25).withCredit(2));
    addEntitlement(home.db(), key, 1);
    // The command works on today's tables with the computer's clock: a
    // meal window around the clock.
    home.db().exec(QStringLiteral("UPDATE \"Yemek\" SET \"BASTAR\" = '2000-01-01', \"BITTAR\" = '2099-12-31', "
                                  "\"BAS\" = '00:00:00', \"BIT\" = '23:59:59'"));
    // Only the first cafeteria reader is put in the device table, so the command connects to
    // device 3 alone.
    addDevice(home.db(), devices[0]);

    QProcess cli;
    // Runs the real binary's online command on the temporary home.
    cli.start(QStringLiteral(VESK_BINARY_DIR "/vesk-cli"),
              {QStringLiteral("online"), QStringLiteral("--home"), home.path(), QStringLiteral("--for"), QStringLiteral("20")});
    ASSERT_TRUE(cli.waitForStarted());
    QString out;
    // Polls stdout in 50 ms reads, keeping everything read so far, until the text appears or 15 s
    // pass; later calls still search the whole output.
    auto waitFor = [&](const QString &text) {
        return QTest::qWaitFor([&] {
            cli.waitForReadyRead(50);
            out += QString::fromUtf8(cli.readAllStandardOutput());
            return out.contains(text);
        }, 15000);
    };
    ASSERT_TRUE(waitFor(QStringLiteral("Bağlantı sağlandı: cihaz 3"))) << out.toStdString();
    sim->command(QStringLiteral("punch %1 25").arg(sim->port(0)));
    ASSERT_TRUE(waitFor(QStringLiteral("durum 0 Geçiş Onaylandı kayit 0"))) << out.toStdString();
    sim->command(QStringLiteral("punch %1 99").arg(sim->port(0)));
    // Number 99 matches no person, so the refusal carries status 7.
    ASSERT_TRUE(waitFor(QStringLiteral("no 99 durum 7 Tanımsız Personel No kayit 0"))) << out.toStdString();
    cli.terminate(); // Ctrl+C stops it cleanly
    ASSERT_TRUE(cli.waitForFinished(10000));
    out += QString::fromUtf8(cli.readAllStandardOutput());
    // A clean stop must give exit code 0, with the stopped message as the last line of output.
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_TRUE(out.endsWith(QStringLiteral("Durduruldu.\n"))) << out.toStdString();
    // Only the single approval took credit, so 2 falls to 1.
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"KalanKredi\" FROM \"Personel\"")).toInt(), 1);
}

TEST_F(CafeteriaIntegrationTest, ATerminalThatRestartsIsReconnectedAndAnswersAgain)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25).withCredit(20).named(QStringLiteral("ALİ")));
    addEntitlement(home.db(), key, 1);
    startControl();
    // Created after startControl, so it counts only the losses within this test.
    QSignalSpy lost(control.get(), &OnlineControl::deviceDisconnected);
    const QString punch = QStringLiteral("punch %1 25");
    const QString approved = QStringLiteral("ONAYLANDI.      ");

    EXPECT_EQ(pass(0, punch, QStringLiteral("15.03.2024 12:01:00"))[0], approved);
    EXPECT_EQ(pass(0, punch, QStringLiteral("15.03.2024 12:02:00"))[0], approved);
    // Switching the simulated terminal off must be noticed as one disconnect of device 3.
    ASSERT_EQ(sim->command(QStringLiteral("power %1 off").arg(sim->port(0))), QStringLiteral("ok"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lost.size() == 1; }, 10000));
    EXPECT_EQ(lost.first().at(0).toLongLong(), Cafeteria);
    // The other reader of the cafeteria is not held up by the lost one.
    EXPECT_EQ(pass(1, punch, QStringLiteral("15.03.2024 12:03:00"))[0], approved);

    ASSERT_EQ(sim->command(QStringLiteral("power %1 on").arg(sim->port(0))), QStringLiteral("ok"));
    // The reconnect is a new deviceConnected signal on top of the four from startControl.
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected->size() == devices.size() + 1; }, 20000));
    EXPECT_EQ(connected->last().at(0).toLongLong(), Cafeteria);
    // Unlike the burst test, these passes fall in different minutes, and each is stored as its own
    // meal row.
    for (const char *time : {"15.03.2024 12:04:00", "15.03.2024 12:05:00", "15.03.2024 12:06:00"})
        EXPECT_EQ(pass(0, punch, QString::fromLatin1(time))[0], approved) << time;
    control->stop();

    // Six approved passes in all, two before, one during and three after the outage: 6 meal rows
    // and 20 - 6 = 14 credits left, with no second disconnect.
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"YMK2024\" WHERE \"DURUM\" = 0")).toInt(), 6);
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"KalanKredi\" FROM \"Personel\"")).toInt(), 14);
    EXPECT_EQ(lost.size(), 1);
}

TEST_F(CafeteriaIntegrationTest, ADeviceSwitchedOnlineWhileRunningStartsAnswering)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25).withCredit(5).named(QStringLiteral("ALİ")));
    addEntitlement(home.db(), key, 1);
    // Meal 2 is cafeteria 4's, so this entitlement lets the person eat there once that cafeteria
    // is on-line.
    addEntitlement(home.db(), key, 2);
    // Cafeteria 3 is on-line at the start; cafeteria 4 is in the device list but manual.
    addDevice(home.db(), devices[0]);
    DeviceRow other = devices[2];
    other.yonetim = QStringLiteral("MANUEL");
    addDevice(home.db(), other);
    // The device list is reloaded from the table, so startControl waits for cafeteria 3 only.
    devices = loadDeviceRows(home.db(), DeviceSelection::Online);
    ASSERT_EQ(devices.size(), 1);
    startControl();
    // From here on the controller follows changes to the device table.
    control->followDeviceTable(50);

    // Setting the row on-line must open a second connection, to device 4.
    home.db().exec(QStringLiteral("UPDATE kok.\"cihaz\" SET \"YONETIM\" = 'ONLINE' WHERE \"NO\" = ?"), {OtherCafeteria});
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected->size() == 2; }, 20000));
    EXPECT_EQ(connected->last().at(0).toLongLong(), OtherCafeteria);
    // Simulator index 2 is still the cafeteria 4 terminal from SetUp, even though devices now
    // holds a single row.
    EXPECT_EQ(pass(2, QStringLiteral("punch %1 25"), QStringLiteral("15.03.2024 12:01:00"))[0],
              QStringLiteral("ONAYLANDI.      "));
    EXPECT_EQ(lastDecision().status, PassStatus::ApprovedCredit);
    EXPECT_EQ(lastDecision().event.device, OtherCafeteria);

    // Switched back to manual: its session is closed, the other runs on.
    home.db().exec(QStringLiteral("UPDATE kok.\"cihaz\" SET \"YONETIM\" = 'MANUEL' WHERE \"NO\" = ?"), {OtherCafeteria});
    // toInt(-1) keeps a missing sessions field from passing as 0; the wait ends only when the
    // terminal reports no open session.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return sim->state(sim->port(2)).value(QStringLiteral("sessions")).toInt(-1) == 0; }, 10000));
    EXPECT_EQ(sim->state(sim->port(0)).value(QStringLiteral("sessions")).toInt(), 1);
}
