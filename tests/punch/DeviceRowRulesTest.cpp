#include "PunchTestData.h"

#include "punch/DeviceRowRules.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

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
