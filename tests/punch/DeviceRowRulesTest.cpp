#include "PunchTestData.h"

#include "punch/ConnectFailureText.h"
#include "punch/DeviceRowRules.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <functional>

TEST(DeviceRowRules, TheFirstRowOfAnEmptyTableStartsWithTheDefaults)
{
    const DeviceRow row = DeviceRowRules::newRow(nullptr);
    EXPECT_EQ(row.haberlesme, QStringLiteral("Ethernet"));
    EXPECT_EQ(row.ip, QStringLiteral("192.168.1.1"));
    EXPECT_EQ(row.port, 4370);
    EXPECT_EQ(row.com, QStringLiteral("COM 1"));
    EXPECT_EQ(row.baudRate, 115200);
    EXPECT_EQ(row.secili, QStringLiteral("EVET"));
    EXPECT_EQ(row.model, QStringLiteral("Standart"));
    EXPECT_EQ(row.no, 0);
}

TEST(DeviceRowRules, ANewRowCopiesTheConnectionOfTheCurrentRow)
{
    DeviceRow serial = PunchTestData::device(4, QStringLiteral("Visio"), QStringLiteral("YEMEKHANE"));
    serial.haberlesme = QStringLiteral("RS232");
    serial.com = QStringLiteral("COM 3");
    serial.baudRate = 38400;
    serial.port = 5005;
    serial.secili = QStringLiteral("HAYIR");
    const DeviceRow row = DeviceRowRules::newRow(&serial);
    EXPECT_EQ(row.haberlesme, QStringLiteral("RS232"));
    EXPECT_EQ(row.com, QStringLiteral("COM 3"));
    EXPECT_EQ(row.baudRate, 38400);
    EXPECT_EQ(row.port, 5005);
    EXPECT_EQ(row.ip, serial.ip);
    EXPECT_EQ(row.secili, QStringLiteral("EVET"));
    EXPECT_EQ(row.model, QStringLiteral("Standart"));
    EXPECT_TRUE(row.tur.isEmpty());
    EXPECT_EQ(row.commPort(), 3);
    EXPECT_EQ(row.addressText(), QStringLiteral("COM 3,38400"));
}

TEST(DeviceRowRules, SavingForcesThePortOfFaceAndVisioDevices)
{
    DeviceRow row = DeviceRowRules::newRow(nullptr);
    row.port = 1234;
    row.model = QStringLiteral("Visio");
    DeviceRowRules::beforeSave(row);
    EXPECT_EQ(row.port, 5005);
    row.model = QStringLiteral("Standart"); // keeps 5005 until another port is typed
    DeviceRowRules::beforeSave(row);
    EXPECT_EQ(row.port, 5005);
    row.port = 4371;
    DeviceRowRules::beforeSave(row);
    EXPECT_EQ(row.port, 4371);
    row.model = QStringLiteral("FaceID");
    DeviceRowRules::beforeSave(row);
    EXPECT_EQ(row.port, 9922);
}

TEST(DeviceRow, KindsAndSelectionsFollowTheModelAndUse)
{
    EXPECT_EQ(deviceKindOf(QStringLiteral("Standart")), DeviceKind::Standart);
    EXPECT_EQ(deviceKindOf(QStringLiteral("Visio 2")), DeviceKind::Visio);
    EXPECT_EQ(deviceKindOf(QStringLiteral("FaceID")), DeviceKind::FaceID);
    EXPECT_EQ(deviceKindOf(QStringLiteral("FaceID 2")), DeviceKind::Unknown);

    TempHome home;
    Database &db = home.db();
    using PunchTestData::addDevice;
    using PunchTestData::device;
    addDevice(db, device(5, QStringLiteral("Visio")));
    addDevice(db, device(1));
    addDevice(db, device(2, QStringLiteral("FaceID")));
    addDevice(db, device(3, QStringLiteral("Standart"), QStringLiteral("YEMEKHANE"), QStringLiteral("ONLINE")));
    DeviceRow offline = device(4, QStringLiteral("Standart"), QStringLiteral("VESK"), QStringLiteral("ONLINE"));
    offline.secili = QStringLiteral("HAYIR");
    addDevice(db, offline);

    auto numbers = [&](DeviceSelection s) {
        QList<qint64> out;
        for (const DeviceRow &r : loadDeviceRows(db, s))
            out.append(r.no);
        return out;
    };
    EXPECT_EQ(numbers(DeviceSelection::Operations), (QList<qint64>{1, 5}));
    EXPECT_EQ(numbers(DeviceSelection::FaceId), (QList<qint64>{2}));
    EXPECT_EQ(numbers(DeviceSelection::Online), (QList<qint64>{3}));
    EXPECT_EQ(numbers(DeviceSelection::All).size(), 5);
    EXPECT_EQ(loadDeviceRows(db, DeviceSelection::Online).first().onlinePurpose(), 1);
    EXPECT_EQ(loadDeviceRows(db, DeviceSelection::Operations).first().checkListText(),
              QStringLiteral(" \" 127.0.0.1 \"   Kapı 1"));
}

TEST(DeviceRowRules, SettingsNoTerminalCanWorkWithAreRefusedInWords)
{
    struct Case
    {
        const char *what;
        std::function<void(DeviceRow &)> change;
        QString refusal; // empty: accepted
    };
    auto serial = [](DeviceRow &r) { r.haberlesme = QStringLiteral("RS232"); };
    const Case cases[] = {
        {"as made", [](DeviceRow &) {}, {}},
        {"port 0", [](DeviceRow &r) { r.port = 0; }, QStringLiteral("\"Port\" alanı 1 ile 65535 arasında olmalı (yazılan: 0).")},
        {"port 65536", [](DeviceRow &r) { r.port = 65536; },
         QStringLiteral("\"Port\" alanı 1 ile 65535 arasında olmalı (yazılan: 65536).")},
        {"port 65535", [](DeviceRow &r) { r.port = 65535; }, {}},
        {"no IP", [](DeviceRow &r) { r.ip = QStringLiteral("  "); }, QStringLiteral("\"IP\" alanı boş bırakılamaz.")},
        {"IP with three parts", [](DeviceRow &r) { r.ip = QStringLiteral("192.168.1"); },
         QStringLiteral("\"IP\" alanındaki \"192.168.1\" geçerli bir IP adresi değil; dört sayı noktayla yazılır, "
                        "örneğin 192.168.1.20.")},
        {"IP part over 255", [](DeviceRow &r) { r.ip = QStringLiteral("192.168.1.256"); },
         QStringLiteral("\"IP\" alanındaki \"192.168.1.256\" geçerli bir IP adresi değil; dört sayı noktayla "
                        "yazılır, örneğin 192.168.1.20.")},
        {"IP with letters", [](DeviceRow &r) { r.ip = QStringLiteral("10.0.a.1"); },
         QStringLiteral("\"IP\" alanındaki \"10.0.a.1\" geçerli bir IP adresi değil; dört sayı noktayla yazılır, "
                        "örneğin 192.168.1.20.")},
        {"no kind", [](DeviceRow &r) { r.model.clear(); }, QStringLiteral("\"MODEL\" alanı boş bırakılamaz.")},
        {"unknown kind", [](DeviceRow &r) { r.model = QStringLiteral("Başka"); },
         QStringLiteral("\"MODEL\" alanı Standart, FaceID veya Visio olmalı.")},
        {"no role", [](DeviceRow &r) { r.tur.clear(); }, QStringLiteral("\"Tür\" alanı boş bırakılamaz.")},
        {"unknown role", [](DeviceRow &r) { r.tur = QStringLiteral("KAPI"); },
         QStringLiteral("\"Tür\" alanı VESK veya YEMEKHANE olmalı.")},
        {"no line", [](DeviceRow &r) { r.haberlesme.clear(); }, QStringLiteral("\"Haberleşme Türü\" alanı boş bırakılamaz.")},
        {"serial, port ignored", [&](DeviceRow &r) { serial(r); r.port = 0; r.ip.clear(); }, {}},
        {"serial COM 8", [&](DeviceRow &r) { serial(r); r.com = QStringLiteral("COM 8"); },
         QStringLiteral("\"Seri Port\" alanı COM 1 ile COM 7 arasından seçilmeli (yazılan: \"COM 8\").")},
        {"serial 4800 baud", [&](DeviceRow &r) { serial(r); r.baudRate = 4800; },
         QStringLiteral("\"Seri Hız\" alanı 9600, 19200, 38400, 57600 veya 115200 olmalı (yazılan: 4800).")},
        {"Visio on a serial line still needs its address", [&](DeviceRow &r) { serial(r); r.model = QStringLiteral("Visio"); r.ip.clear(); },
         QStringLiteral("\"IP\" alanı boş bırakılamaz.")},
    };
    for (const Case &c : cases) {
        DeviceRow row = PunchTestData::device(3, QStringLiteral("Standart"), QStringLiteral("YEMEKHANE"));
        c.change(row);
        EXPECT_EQ(DeviceRowRules::refusal(row), c.refusal) << c.what;
    }
}

TEST(ConnectFailureText, NamesTheAddressAndTheReason)
{
    DeviceRow network = PunchTestData::device(3);
    network.ip = QStringLiteral("192.168.1.20");
    DeviceRow serial = network;
    serial.haberlesme = QStringLiteral("RS232");
    serial.com = QStringLiteral("COM 2");
    serial.baudRate = 9600;
    EXPECT_EQ(connectFailureText(network, -7), QStringLiteral("Cihaza bağlanılamadı (192.168.1.20:4370): zaman aşımı"));
    EXPECT_EQ(connectFailureText(network, -8),
              QStringLiteral("Cihaza bağlanılamadı (192.168.1.20:4370): iletişim şifresi (comm key) yanlış"));
    EXPECT_EQ(connectFailureText(serial, -101),
              QStringLiteral("Cihaza bağlanılamadı (COM 2,9600): seri hat (RS232) bu sürücüyle desteklenmiyor"));
    EXPECT_EQ(connectFailureText(network, 3), QStringLiteral("Cihaza bağlanılamadı (192.168.1.20:4370): hata kodu 3"));
}
