#include "punch/DeviceRow.h"

#include "store/Database.h"
#include "store/SqlValue.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>

int DeviceRow::commPort() const
{
    static const QRegularExpression digits(QStringLiteral("^COM\\s*(\\d+)"), QRegularExpression::CaseInsensitiveOption);
    const auto m = digits.match(com.trimmed());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString DeviceRow::addressText() const
{
    return isSerial() ? com + QLatin1Char(',') + QString::number(baudRate) : ip;
}

QString DeviceRow::checkListText() const
{
    return QStringLiteral(" \" ") + addressText() + QStringLiteral(" \"   ") + isim;
}

int DeviceRow::onlinePurpose() const
{
    if (tur == QLatin1String("YEMEKHANE"))
        return 1;
    if (tur == QLatin1String("VESK"))
        return 2;
    return 0;
}

DeviceRow DeviceRow::fromRecord(const QSqlRecord &r)
{
    DeviceRow d;
    d.no = SqlValue::toInt(r.value(QStringLiteral("NO")));
    d.isim = SqlValue::toText(r.value(QStringLiteral("ISIM")));
    d.haberlesme = SqlValue::toText(r.value(QStringLiteral("HABERLESME")));
    d.ip = SqlValue::toText(r.value(QStringLiteral("IP")));
    d.port = SqlValue::toInt(r.value(QStringLiteral("PORT")));
    d.com = SqlValue::toText(r.value(QStringLiteral("COM")));
    d.baudRate = SqlValue::toInt(r.value(QStringLiteral("BAUDRATE")));
    d.secili = SqlValue::toText(r.value(QStringLiteral("SECILI")));
    d.yon = SqlValue::toText(r.value(QStringLiteral("YON")));
    d.cno = SqlValue::toInt(r.value(QStringLiteral("CNO")));
    d.tur = SqlValue::toText(r.value(QStringLiteral("TUR")));
    d.model = SqlValue::toText(r.value(QStringLiteral("MODEL")));
    d.yonetim = SqlValue::toText(r.value(QStringLiteral("YONETIM")));
    return d;
}

void DeviceRow::writeTo(QSqlRecord &r) const
{
    r.setValue(QStringLiteral("NO"), no);
    r.setValue(QStringLiteral("ISIM"), SqlValue::text(isim, 20));
    r.setValue(QStringLiteral("HABERLESME"), SqlValue::text(haberlesme, 10));
    r.setValue(QStringLiteral("IP"), SqlValue::text(ip, 15));
    r.setValue(QStringLiteral("PORT"), port);
    r.setValue(QStringLiteral("COM"), SqlValue::text(com, 5));
    r.setValue(QStringLiteral("BAUDRATE"), baudRate);
    r.setValue(QStringLiteral("SECILI"), SqlValue::text(secili, 5));
    r.setValue(QStringLiteral("YON"), SqlValue::text(yon, 5));
    r.setValue(QStringLiteral("CNO"), cno);
    r.setValue(QStringLiteral("TUR"), SqlValue::text(tur, 20));
    r.setValue(QStringLiteral("MODEL"), SqlValue::text(model, 20));
    r.setValue(QStringLiteral("YONETIM"), SqlValue::text(yonetim, 20));
}

QList<DeviceRow> loadDeviceRows(Database &db, DeviceSelection selection)
{
    // A blank text field never equals a value but does differ from one.
    QString where;
    switch (selection) {
    case DeviceSelection::All:
        break;
    case DeviceSelection::Operations:
        where = QStringLiteral(" WHERE \"TUR\" = 'VESK' AND \"YONETIM\" = 'MANUEL' AND COALESCE(\"MODEL\", '') <> 'FaceID'");
        break;
    case DeviceSelection::FaceId:
        where = QStringLiteral(" WHERE \"TUR\" = 'VESK' AND \"MODEL\" = 'FaceID'");
        break;
    case DeviceSelection::Online:
        where = QStringLiteral(" WHERE \"YONETIM\" = 'ONLINE' AND \"SECILI\" = 'EVET'");
        break;
    }
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM ") + Database::qualified(Location::Root, QStringLiteral("cihaz"))
                          + where + QStringLiteral(" ORDER BY \"NO\""));
    QList<DeviceRow> rows;
    while (q.next())
        rows.append(DeviceRow::fromRecord(q.record()));
    return rows;
}
