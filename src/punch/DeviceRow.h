#pragma once

#include "punch/DeviceKind.h"

#include <QList>
#include <QString>

class Database;
class QSqlRecord;

// One row of the device list "cihaz" (root location).
struct DeviceRow
{
    qint64 no = 0;          // "NO": machine number, stored with every punch
    QString isim;           // "ISIM"
    QString haberlesme;     // "HABERLESME": "Ethernet" or "RS232"
    QString ip;             // "IP"
    int port = 0;           // "PORT"
    QString com;            // "COM": "COM 1" … "COM 7"
    int baudRate = 0;       // "BAUDRATE"
    QString secili;         // "SECILI": "EVET" or "HAYIR"
    QString yon;            // "YON"
    qint64 cno = 0;         // "CNO"
    QString tur;            // "TUR": "VESK" or "YEMEKHANE"
    QString model;          // "MODEL": "Standart", "FaceID" or "Visio"
    QString yonetim;        // "YONETIM": "ONLINE" or "MANUEL"

    DeviceKind kind() const { return deviceKindOf(model); }
    bool isSelected() const { return secili == QLatin1String("EVET"); }
    bool isEthernet() const { return haberlesme == QLatin1String("Ethernet"); }
    bool isSerial() const { return haberlesme == QLatin1String("RS232"); }
    // The number after "COM" in the trimmed "COM" field, 0 when there is none.
    int commPort() const;
    // How the device is reached, as the connection messages name it:
    // the IP, or "COM 1,115200".
    QString addressText() const;
    // The entry of the device check lists: ` " 192.168.1.1 "   Kapı 1`.
    QString checkListText() const;
    // On-line purpose: 1 cafeteria ("YEMEKHANE"), 2 attendance ("VESK"), 0 other.
    int onlinePurpose() const;

    bool operator==(const DeviceRow &) const = default;

    static DeviceRow fromRecord(const QSqlRecord &record);
    // Writes every field of the row into a record of the "cihaz" layout.
    void writeTo(QSqlRecord &record) const;
};

// The rows each kind of work takes from the device list, in "NO" order.
enum class DeviceSelection {
    All,
    Operations, // card and fingerprint, Visio: TUR 'VESK', MANUEL, not FaceID
    FaceId,     // TUR 'VESK', MODEL 'FaceID'
    Online,     // ONLINE and ticked
};

QList<DeviceRow> loadDeviceRows(Database &db, DeviceSelection selection);
