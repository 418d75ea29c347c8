#include "PunchTestData.h"

#include "punch/DeviceOperations.h"
#include "punch/FaceDeviceOperations.h"
#include "punch/HwDevCommCall.h"
#include "punch/MessageLog.h"
#include "punch/TemplateText.h"
#include "support/FakeOperationTerminal.h"
#include "support/TempHome.h"
#include "support/TermsimProcess.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace PunchTestData;

namespace {

// Users already on the terminals: 77 (to be deleted or overwritten) and 88.
const QString kUsers = QStringLiteral("77,ESKI,7700,,0\n88,DIGER,8800,,0\n");

class DeviceOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home.clock().set(at(QStringLiteral("15.03.2024 10:20:30")));
        addPerson(home.db(), PersonSpec(25, 5000).named(QStringLiteral("ali")));
        addPerson(home.db(), PersonSpec(26, 6000).named(QStringLiteral("ayşe")));
        home.db().exec(QStringLiteral("UPDATE \"Personel\" SET \"SIFRE\" = '123' WHERE \"NO\" = 25"));
        addLeaveType(home.db(), 4, QStringLiteral("Görev"), 9004, 904);
        home.db().exec(QStringLiteral("UPDATE \"Izin\" SET \"KISAAD\" = 'görev'"));
    }

    void start(const QString &family)
    {
        const QString users = dir.filePath(QStringLiteral("users.csv"));
        QFile f(users);
        f.open(QIODevice::WriteOnly);
        f.write(kUsers.toUtf8());
        f.close();
        sim = std::make_unique<TermsimProcess>(
            QStringList{QStringLiteral("--") + family, QStringLiteral("0"), QStringLiteral("--users"), users});
        ASSERT_TRUE(sim->isReady()) << sim->errorText().toStdString();
    }

    DeviceRow simDevice(const QString &model)
    {
        DeviceRow d = device(1, model);
        d.ip = sim->host();
        d.port = sim->port();
        return d;
    }

    void setFinger(qint64 no, int n, const QString &text)
    {
        home.db().exec(QStringLiteral("UPDATE \"Personel\" SET \"P%1VAR\" = 1, \"PARMAKID%1\" = ? WHERE \"NO\" = ?").arg(n),
                       {text, double(no)});
    }

    void run(DeviceOperation op, const DeviceRow &d, const PersonChoice &persons, bool leaveCards = false)
    {
        DeviceOperations ops(home.clock(), &DeviceOperations::realTerminal, log);
        ops.run(home.db(), op, {d}, persons, leaveCards);
    }

    QJsonObject user(qint64 enrolment)
    {
        for (const QJsonValue &u : sim->state(sim->port()).value(QStringLiteral("users")).toArray()) {
            if (u[QStringLiteral("enrolment")].toInteger() == enrolment)
                return u.toObject();
        }
        return {};
    }
    QList<qint64> userNumbers()
    {
        QList<qint64> out;
        for (const QJsonValue &u : sim->state(sim->port()).value(QStringLiteral("users")).toArray())
            out.append(u[QStringLiteral("enrolment")].toInteger());
        return out;
    }

    QTemporaryDir dir;
    TempHome home;
    std::unique_ptr<TermsimProcess> sim;
    MessageLog log;
};

PersonChoice selected(QList<qint64> numbers)
{
    return PersonChoice{false, numbers};
}

const PersonChoice kAll{true, {}};

QString validHex()
{
    return QStringLiteral("A1B2c3d4").repeated(4);
}

} // namespace

TEST_F(DeviceOperationsTest, CardsAndLeaveCardsGoToAStandartTerminalAndAMissingPersonIsLogged)
{
    start(QStringLiteral("zk"));
    run(DeviceOperation::TeachCards, simDevice(QStringLiteral("Standart")), selected({25, 99, 26}), true);
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("Bağlantı deneniyor [ Kapı 1 ] ' 127.0.0.1 '"),
                                        QStringLiteral("Bağlantı sağlandı [ Kapı 1 ]"),
                                        QStringLiteral("     Kartlar Öğretiliyor... (ESC) İptal"),
                                        QStringLiteral("        25 Ali Veli"),
                                        QStringLiteral("      Hata: 99 numaralı personel bulunamadı"),
                                        QStringLiteral("        26 Ali Veli"),
                                        QStringLiteral("     Kart Öğretme tamamlandı..."),
                                        QStringLiteral("  İzin Geçiş Kartları Öğretiliyor... (ESC) İptal"),
                                        QStringLiteral("        904 Görev"),
                                        QStringLiteral("     İzin Geçiş Kartı Öğretme tamamlandı...")}));
    const QJsonObject u25 = user(25);
    EXPECT_EQ(u25[QStringLiteral("card")].toInteger(), 5000);
    EXPECT_EQ(u25[QStringLiteral("name")].toString(), QStringLiteral("ALİ")); // upper case the Turkish way
    EXPECT_EQ(u25[QStringLiteral("password")].toString(), QStringLiteral("123"));
    EXPECT_EQ(u25[QStringLiteral("group")].toInt(), 0);
    EXPECT_EQ(u25[QStringLiteral("timeZones")].toArray(), (QJsonArray{1, 1, 1}));
    EXPECT_EQ(user(26)[QStringLiteral("name")].toString(), QStringLiteral("AYŞE"));
    EXPECT_EQ(user(904)[QStringLiteral("card")].toInteger(), 9004);
    EXPECT_EQ(user(904)[QStringLiteral("name")].toString(), QStringLiteral("GÖREV"));
}

TEST_F(DeviceOperationsTest, FingerTemplatesGoToAStandartTerminalAndABadTemplateIsRefusedForItsFingerOnly)
{
    start(QStringLiteral("zk"));
    setFinger(25, 1, validHex());
    setFinger(25, 2, QStringLiteral("ZZ00"));                       // not hex
    setFinger(25, 3, QStringLiteral("00").repeated(2049));          // beyond the buffer
    run(DeviceOperation::TeachCardsAndFingers, simDevice(QStringLiteral("Standart")), selected({25}));
    const QStringList lines = log.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("      Hata(-4)      Ali Veli  2.Parmakizi Öğretilemedi")));
    EXPECT_TRUE(lines.contains(QStringLiteral("      Hata(-4)      Ali Veli  3.Parmakizi Öğretilemedi")));
    EXPECT_EQ(lines.last(), QStringLiteral("     Kart ve Parmakizi Öğretme tamamlandı..."));
    EXPECT_EQ(user(25)[QStringLiteral("fingers")].toArray(), QJsonArray{0});
    EXPECT_EQ(user(25)[QStringLiteral("card")].toInteger(), 5000);
}

TEST_F(DeviceOperationsTest, UsersOfAllPersonsGoToAStandartTerminal)
{
    start(QStringLiteral("zk"));
    run(DeviceOperation::TeachUsers, simDevice(QStringLiteral("Standart")), kAll);
    EXPECT_EQ(log.lines().mid(2), (QStringList{QStringLiteral("     Kullanıcı Bilgileri Öğretiliyor... (ESC) İptal"),
                                               QStringLiteral("        26 Ali Veli"),
                                               QStringLiteral("     Kullanıcı Öğretme tamamlandı...")}));
    EXPECT_EQ(userNumbers(), (QList<qint64>{25, 26, 77, 88}));
    EXPECT_EQ(user(26)[QStringLiteral("card")].toInteger(), 6000);
}

TEST_F(DeviceOperationsTest, DeletingChosenUsersOnAStandartTerminalPassesOverUnknownOnes)
{
    start(QStringLiteral("zk"));
    run(DeviceOperation::DeleteUsers, simDevice(QStringLiteral("Standart")), selected({77, 25}));
    // 77 is no person here: logged, 25 is unknown to the terminal: nothing to delete.
    EXPECT_EQ(log.lines().mid(2), (QStringList{QStringLiteral("     Kullanıcılar Siliniyor..."),
                                               QString(),
                                               QStringLiteral("      Hata: 77 numaralı personel bulunamadı"),
                                               QStringLiteral("        25 Ali Veli"),
                                               QStringLiteral("     Silme işlemi tamamlandı...")}));
    EXPECT_EQ(userNumbers(), (QList<qint64>{77, 88}));
}

TEST_F(DeviceOperationsTest, DeletingAllUsersEmptiesAStandartTerminal)
{
    start(QStringLiteral("zk"));
    run(DeviceOperation::DeleteUsers, simDevice(QStringLiteral("Standart")), kAll);
    EXPECT_EQ(log.lines().last(), QStringLiteral("     Silme işlemi tamamlandı..."));
    EXPECT_TRUE(userNumbers().isEmpty());
}

TEST_F(DeviceOperationsTest, ClocksOfStandartAndVisioTerminalsBecomeTheComputers)
{
    for (const QString &family : {QStringLiteral("zk"), QStringLiteral("visio")}) {
        SCOPED_TRACE(family.toStdString());
        log.clear();
        start(family);
        run(DeviceOperation::SetClock, simDevice(family == QStringLiteral("zk") ? QStringLiteral("Standart")
                                                                                 : QStringLiteral("Visio")),
            kAll);
        EXPECT_EQ(log.lines().last(), QStringLiteral("     Zaman Bilgisi Öğretildi..."));
        EXPECT_TRUE(sim->state(sim->port()).value(QStringLiteral("clock")).toString().startsWith(
            QStringLiteral("2024-03-15 10:2")));
        EXPECT_TRUE(sim->state(sim->port()).value(QStringLiteral("enabled")).toBool());
    }
}

TEST_F(DeviceOperationsTest, VisioTerminalsGetFingersPasswordAndCardAndRefuseALetterPassword)
{
    start(QStringLiteral("visio"));
    QList<qint32> values(354);
    for (int i = 0; i < 354; ++i)
        values[i] = i * 7 - 100;
    setFinger(25, 2, TemplateText::valuesToLines(values));
    setFinger(26, 1, QStringLiteral("12\r\nabc\r\n"));
    home.db().exec(QStringLiteral("UPDATE \"Personel\" SET \"SIFRE\" = 'x1' WHERE \"NO\" = 26"));
    run(DeviceOperation::TeachCardsAndFingers, simDevice(QStringLiteral("Visio")), kAll);
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("Bağlantı deneniyor [ Kapı 1 ] ' 127.0.0.1 '"),
                                        QStringLiteral("     Kart ve Parmakizleri Öğretiliyor... (ESC) İptal"),
                                        QStringLiteral("        26 Ali Veli"),
                                        QStringLiteral("      Hata(-4)      Ali Veli  1.Parmakizi Öğretilemedi"),
                                        QStringLiteral(""),
                                        QStringLiteral("      Hata(-4)      Ali Veli  Şifre yalnız rakam olmalı"),
                                        QStringLiteral(""),
                                        QStringLiteral("     Kart ve Parmakizi Öğretme tamamlandı...")}));
    EXPECT_EQ(user(25)[QStringLiteral("fingers")].toArray(), QJsonArray{1});
    EXPECT_EQ(user(25)[QStringLiteral("password")].toString(), QStringLiteral("123"));
    EXPECT_EQ(user(25)[QStringLiteral("card")].toInteger(), 5000);
    EXPECT_EQ(user(26)[QStringLiteral("password")].toString(), QString());
    EXPECT_EQ(user(26)[QStringLiteral("card")].toInteger(), 6000);
}

TEST_F(DeviceOperationsTest, UserOperationsPassOverAVisioTerminalWithOneLine)
{
    start(QStringLiteral("visio"));
    run(DeviceOperation::DeleteUsers, simDevice(QStringLiteral("Visio")), kAll);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("      Hata: Bu işlem Visio cihazlarda yapılamaz [ Kapı 1 ]")});
    EXPECT_EQ(userNumbers(), (QList<qint64>{77, 88}));
}

TEST_F(DeviceOperationsTest, FaceTerminalsDeleteChosenOrAllUsersAndSetTheirClock)
{
    start(QStringLiteral("face"));
    HwDevCommCall call;
    FaceDeviceOperations ops(home.clock(), call, log);
    const DeviceRow d = simDevice(QStringLiteral("FaceID"));
    ops.run(DeviceOperation::DeleteUsers, {d}, selected({77, 25}));
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("Bağlantı deneniyor [ Kapı 1 ] ' 127.0.0.1 '"),
                                        QStringLiteral("Bağlantı sağlandı [ Kapı 1 ]"),
                                        QStringLiteral("     Kullanıcılar Siliniyor..."),
                                        QStringLiteral("      Hata(Return(result=\"fail\" dev_id=\"1\" errmsg=\"employee not exist\")) Personel No:25"),
                                        QStringLiteral("     Silme işlemi tamamlandı...")}));
    EXPECT_EQ(userNumbers(), QList<qint64>{88});
    ops.run(DeviceOperation::DeleteUsers, {d}, kAll);
    EXPECT_TRUE(userNumbers().isEmpty());
    ops.run(DeviceOperation::SetClock, {d}, kAll);
    EXPECT_EQ(log.lines().last(), QStringLiteral("     Zaman Bilgisi Öğretildi..."));
    EXPECT_TRUE(sim->state(sim->port()).value(QStringLiteral("clock")).toString().startsWith(
        QStringLiteral("2024-03-15 10:2")));
}

// Escape is pressed while the first device's first person is taught.
TEST_F(DeviceOperationsTest, EscapeEndsTheFirstDeviceWithoutLeaveCardsAndTheSecondIsTaught)
{
    FakeOperationTerminal::Journal journal;
    DeviceOperations *self = nullptr;
    int made = 0;
    DeviceOperations ops(home.clock(),
                         [&](DeviceKind) {
                             std::function<void(qint64)> escape;
                             if (made++ == 0)
                                 escape = [&](qint64) { self->cancelCurrentDevice(); };
                             return std::make_unique<FakeOperationTerminal>(journal, escape);
                         },
                         log);
    self = &ops;
    ops.run(home.db(), DeviceOperation::TeachCards, {device(1), device(2)}, kAll, true);
    EXPECT_EQ(journal.taken(), (QStringList{QStringLiteral("connect 1"), QStringLiteral("user 25"), QStringLiteral("disconnect"),
                                            QStringLiteral("connect 2"), QStringLiteral("user 25"), QStringLiteral("user 26"),
                                            QStringLiteral("user 904"), QStringLiteral("disconnect")}));
    EXPECT_EQ(log.lines().count(QStringLiteral("     İşlem İptal edildi.")), 1);
    EXPECT_EQ(log.lines().count(QStringLiteral("     İzin Geçiş Kartı Öğretme tamamlandı...")), 1);
}

TEST(TemplateTextTest, ReadsWhatItWritesAndRefusesWhatDoesNotFit)
{
    const auto buffer = TemplateText::hexToBuffer(QStringLiteral(" 0aFF10\r\n"));
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->size(), 2048);
    EXPECT_EQ(buffer->left(4), QByteArray::fromHex("0aff1000"));
    EXPECT_EQ(TemplateText::bufferToHex(QByteArray::fromHex("0aff")), QStringLiteral("0AFF"));
    for (const QString &bad : {QStringLiteral("0"), QStringLiteral("0g"), QStringLiteral("00").repeated(2049)})
        EXPECT_FALSE(TemplateText::hexToBuffer(bad)) << bad.left(10).toStdString();
    EXPECT_TRUE(TemplateText::hexToBuffer(QStringLiteral("00").repeated(2048)));

    QList<qint32> values(354, 0);
    values[0] = -5;
    values[353] = 2147483647;
    EXPECT_EQ(TemplateText::linesToValues(TemplateText::valuesToLines(values)), values);
    EXPECT_EQ(TemplateText::linesToValues(QStringLiteral("3\n4\n\n"))->mid(0, 3), (QList<qint32>{3, 4, 0}));
    EXPECT_FALSE(TemplateText::linesToValues(QStringLiteral("1\nx\n")));
    EXPECT_FALSE(TemplateText::linesToValues(QStringLiteral("1\n").repeated(355)));
}
