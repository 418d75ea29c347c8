#include "PunchTestData.h"

#include "punch/PassTerminalSession.h"
#include "punch/TerminalPassStore.h"
#include "support/TempHome.h"
#include "support/TermsimProcess.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace PunchTestData;

namespace {

class PassTerminalSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString users = dir.filePath(QStringLiteral("users.csv"));
        QFile f(users);
        f.open(QIODevice::WriteOnly);
        f.write("77,ALİ KAYA,7700,1234,0\n65534,,0,,0\n904,IZIN,9004,,0\n25,VELI,0,,0\n");
        f.close();
        sim = std::make_unique<TermsimProcess>(
            QStringList{QStringLiteral("--zk"), QStringLiteral("0"), QStringLiteral("--users"), users});
        ASSERT_TRUE(sim->isReady()) << sim->errorText().toStdString();
        DeviceRow d = device(1);
        d.ip = sim->host();
        d.port = sim->port();
        session.open(d);
        ASSERT_TRUE(session.isConnected()) << statuses.join(QLatin1Char('\n')).toStdString();
    }

    QJsonObject state() { return sim->state(sim->port()); }
    QJsonObject user(qint64 enrolment)
    {
        for (const QJsonValue &u : state().value(QStringLiteral("users")).toArray()) {
            if (u[QStringLiteral("enrolment")].toInteger() == enrolment)
                return u.toObject();
        }
        return {};
    }

    QTemporaryDir dir;
    TempHome home;
    std::unique_ptr<TermsimProcess> sim;
    PassTerminalSession session;
    QStringList statuses;
    QMetaObject::Connection track =
        QObject::connect(&session, &PassTerminalSession::statusChanged, [this](const QString &s) { statuses.append(s); });
};

} // namespace

TEST_F(PassTerminalSessionTest, ACardShownToTheTerminalIsCapturedAndTheIdleTextComesBack)
{
    EXPECT_EQ(statuses.last(), QStringLiteral("Bağlantı sağlandı [ Kapı 1 ]"));
    EXPECT_EQ(state().value(QStringLiteral("display")).toArray().at(1).toString(), QStringLiteral("|    TANITMA   |"));
    QSignalSpy captured(&session, &PassTerminalSession::cardCaptured);
    session.captureCard({QStringLiteral("ALİ"), QStringLiteral("KAYA"), QStringLiteral("için bir kart"),
                         QStringLiteral("okutunuz...")});
    EXPECT_EQ(state().value(QStringLiteral("display")).toArray().at(2).toString(), QStringLiteral("için bir kart   "));
    sim->command(QStringLiteral("card %1 5123").arg(sim->port()));
    ASSERT_TRUE(captured.wait(5000));
    EXPECT_EQ(captured.at(0).at(0).toULongLong(), 5123u);
    EXPECT_EQ(state().value(QStringLiteral("display")).toArray().at(2).toString(), QStringLiteral("|    İŞLEMİ    |"));
}

TEST_F(PassTerminalSessionTest, EscapeEndsTheCardWaitAndTheStatusReturns)
{
    QSignalSpy captured(&session, &PassTerminalSession::cardCaptured);
    session.captureCard({QStringLiteral("X")});
    session.cancelWait();
    ASSERT_TRUE(captured.wait(5000));
    EXPECT_EQ(captured.at(0).at(0).toULongLong(), 0u);
    EXPECT_EQ(statuses.last(), QStringLiteral("Bağlantı sağlandı [ Kapı 1 ]"));
    // A card shown afterwards is nobody's business.
    sim->command(QStringLiteral("card %1 5123").arg(sim->port()));
    EXPECT_FALSE(captured.wait(500));
}

TEST_F(PassTerminalSessionTest, EnrolmentResultsDecideWhatIsStored)
{
    struct Case
    {
        int result;
        QString status;
        bool stored;
    };
    const QList<Case> cases{
        {0, QStringLiteral("Ali Kaya için 2. parmakizi başarıyla kaydedildi"), true},
        {5, QStringLiteral("Ali Kaya: Bu Parmakizi daha önce kaydedilmiş.Tekrar deneyiniz..."), false},
        {4, QStringLiteral("Ali Kaya: HATA!!! (4). Parmakizi doğru olarak okunamadı.Tekrar deneyiniz..."), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.result);
        statuses.clear();
        QSignalSpy ended(&session, &PassTerminalSession::requestEnded);
        QSignalSpy enrolled(&session, &PassTerminalSession::fingerEnrolled);
        sim->command(QStringLiteral("enroll-result %1 %2").arg(sim->port()).arg(c.result));
        session.enrolFinger(QStringLiteral("Ali Kaya"), 2);
        ASSERT_TRUE(ended.wait(10000));
        EXPECT_EQ(statuses.first(), QStringLiteral("Ali Kayaiçin Parmakizi Tanıtımı başladı..."));
        EXPECT_TRUE(statuses.contains(QStringLiteral("Ali Kaya: 2.kez dokundurunuz..")));
        EXPECT_EQ(statuses.last(), c.status);
        EXPECT_EQ(enrolled.size(), c.stored ? 1 : 0);
        if (c.stored) {
            EXPECT_EQ(enrolled.at(0).at(0).toInt(), 2);
            EXPECT_FALSE(enrolled.at(0).at(1).toString().isEmpty());
        }
        // The scratch user keeps no template.
        EXPECT_TRUE(user(PassTerminalSession::ScratchUser)[QStringLiteral("fingers")].toArray().isEmpty());
    }
}

TEST_F(PassTerminalSessionTest, ReadingAllUsersMakesPersonsOfRealUsersOnly)
{
    TerminalPassStore store(home.db(), home.settings().tableNames);
    addLeaveType(home.db(), 4, QStringLiteral("Görev"), 9004, 904);
    addPerson(home.db(), PersonSpec(25, 0));
    QSignalSpy read(&session, &PassTerminalSession::usersRead);
    session.readAllUsers(store.leaveCardUsers());
    ASSERT_EQ(read.size(), 1);
    const auto users = read.at(0).at(0).value<QList<TerminalUserData>>();
    QList<qint64> numbers;
    for (const TerminalUserData &u : users)
        numbers.append(u.enrolment);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (QList<qint64>{25, 77}));
    EXPECT_EQ(store.storeUsers(users, home.clock()), 2);
    QSqlQuery q = home.db().exec(QStringLiteral("SELECT \"ID\", \"SIFRE\", \"KISAAD\", \"AKTIF\", \"UYRUK\", \"BASLANGIC\" "
                                                "FROM \"Personel\" WHERE \"NO\" = 77"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), 7700);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("1234"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("ALİ KAYA"));
    EXPECT_EQ(q.value(3).toInt(), 1);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("T.C."));
    EXPECT_FALSE(q.value(5).toString().isEmpty());
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"Personel\"")).toInt(), 2);
}

TEST(TerminalPassStoreTest, ACardMovesInOneStepAndLeaveCardsHaveHoldersToo)
{
    TempHome home;
    TerminalPassStore store(home.db(), home.settings().tableNames);
    const qint64 a = addPerson(home.db(), PersonSpec(1, 500));
    const qint64 b = addPerson(home.db(), PersonSpec(2));
    addLeaveType(home.db(), 4, QStringLiteral("Görev"), 9004, 904);
    const auto holder = store.cardHolder(500);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->recordKey, a);
    store.moveCardToPerson(b, 500, holder->recordKey);
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"NO\" FROM \"Personel\" WHERE \"ID\" = 500")).toInt(), 2);
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"Personel\" WHERE \"ID\" IS NOT NULL")).toInt(), 1);
    const auto leave = store.cardHolder(9004);
    ASSERT_TRUE(leave);
    EXPECT_TRUE(leave->leaveType);
    EXPECT_EQ(leave->name, QStringLiteral("Görev"));

    addMovement(home.db(), b, at(QStringLiteral("01.03.2024 08:00")));
    addMovement(home.db(), a, at(QStringLiteral("01.03.2024 08:00")));
    store.deletePerson(b);
    EXPECT_EQ(movements(home.db()).size(), 1);
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"Personel\"")).toInt(), 1);
}
