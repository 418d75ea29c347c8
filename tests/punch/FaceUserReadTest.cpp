#include "PunchTestData.h"

#include "punch/PassTerminalSession.h"
#include "punch/TerminalPassStore.h"
#include "punch/face/FaceAnswer.h"
#include "store/Database.h"
#include "support/TempHome.h"
#include "support/TermsimProcess.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace PunchTestData;

// Reading every user of a face terminal into the persons table, over the
// terminal's own protocol.
TEST(FaceUserRead, OnlyRealPersonsComeBackWithCardNameAndFace)
{
    QTemporaryDir dir;
    const QString users = dir.filePath(QStringLiteral("users.csv"));
    QFile file(users);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Person 77 with a face, 25 (already known) card only, the scratch user
    // and leave card 904 are no persons.
    file.write("77,ALİ KAYA,7700,,0,1\n25,VELİ,2500,,0,0\n65534,,0,,0,1\n904,IZIN,9004,,0,0\n");
    file.close();
    TermsimProcess sim({QStringLiteral("--face"), QStringLiteral("0"), QStringLiteral("--users"), users});
    ASSERT_TRUE(sim.isReady()) << sim.errorText().toStdString();

    TempHome home;
    PersonSpec known(25);
    known.isim = QStringLiteral("Veli");
    const qint64 knownKey = addPerson(home.db(), known);

    PassTerminalSession session;
    DeviceRow d = device(4, QStringLiteral("FaceID"));
    d.ip = sim.host();
    d.port = sim.port();
    session.open(d);
    ASSERT_TRUE(session.isConnected());
    QSignalSpy read(&session, &PassTerminalSession::faceUsersRead);
    session.readAllFaceUsers({904});
    ASSERT_EQ(read.size(), 1);
    const auto got = read.at(0).at(0).value<QList<TerminalUserData>>();
    ASSERT_EQ(got.size(), 2);

    TerminalPassStore(home.db(), home.settings().tableNames).storeFaceUsers(got, home.clock());
    Database &db = home.db();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"Personel\"")).toInt(), 2);
    const auto field = [&db](int no, const char *name) {
        return db.scalar(QStringLiteral("SELECT \"%1\" FROM \"Personel\" WHERE \"NO\" = ?").arg(QLatin1String(name)),
                         {no});
    };
    EXPECT_EQ(field(77, "ID").toLongLong(), 7700);
    EXPECT_EQ(field(77, "FaceVar").toInt(), 1);
    EXPECT_EQ(field(77, "KISAAD").toString(), QStringLiteral("ALİ KAYA"));
    EXPECT_EQ(field(77, "AKTIF").toInt(), 1);
    EXPECT_EQ(field(77, "UYRUK").toString(), QStringLiteral("T.C."));
    EXPECT_EQ(field(25, "KAYITNO").toLongLong(), knownKey);
    EXPECT_EQ(field(25, "ID").toLongLong(), 2500);
    EXPECT_EQ(field(25, "FaceVar").toInt(), 0);
    EXPECT_EQ(field(25, "ISIM").toString(), QStringLiteral("Veli"));
}

TEST(FaceUserRead, LinesWithoutAPositiveIdAreNoUsers)
{
    const QString answer = QStringLiteral("Return(result=\"success\" dev_id=\"1\" total=\"4\"\r\n"
                                          "id=\"12\" name=\"A\" card_num=\"x\" face_data=\"1\"\r\n"
                                          "id=\"0\" name=\"B\" card_num=\"5\" face_data=\"1\"\r\n"
                                          "name=\"C\" card_num=\"6\"\r\n"
                                          "id=\"13\" name=\"D\" card_num=\"99\" face_data=\"0\"\r\n)");
    const QList<TerminalUserData> users = FaceAnswer::employees(answer);
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[0].enrolment, 12);
    EXPECT_EQ(users[0].card, 0u);
    EXPECT_TRUE(users[0].face);
    EXPECT_EQ(users[1].enrolment, 13);
    EXPECT_EQ(users[1].card, 99u);
    EXPECT_FALSE(users[1].face);
}

TEST(FaceUserRead, AFailedCallReadsNobody)
{
    PassTerminalSession session;
    DeviceRow d = device(4, QStringLiteral("FaceID"));
    d.ip = QStringLiteral("127.0.0.1");
    d.port = 1; // nothing listens
    session.open(d);
    EXPECT_FALSE(session.isConnected());
    QSignalSpy read(&session, &PassTerminalSession::faceUsersRead);
    QSignalSpy ended(&session, &PassTerminalSession::requestEnded);
    session.readAllFaceUsers({});
    EXPECT_EQ(read.size(), 0);
    EXPECT_EQ(ended.size(), 1);
}
