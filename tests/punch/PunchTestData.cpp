#include "PunchTestData.h"

#include "common/TurkishLocale.h"
#include "store/SqlValue.h"

#include <QFile>

#include <cmath>

namespace PunchTestData {

qint64 addPerson(Database &db, const PersonSpec &s)
{
    const QList<int> shifts = s.shifts + QList<int>{0, 0, 0, 0};
    db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ID\", \"ISIM\", \"SOYAD\", \"KISAAD\", \"MESAI1\", "
                           "\"MESAI2\", \"MESAI3\", \"MESAI4\", \"KalanKredi\", \"YetkiTuru\", \"Sendika\", \"AKTIF\") "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
            QVariantList{QVariant(double(s.no)), s.card ? QVariant(double(s.card)) : QVariant(), QVariant(s.isim),
                         QVariant(s.soyad), QVariant(s.kisaad.isEmpty() ? s.isim.toUpper() : s.kisaad),
                         QVariant(shifts[0]), QVariant(shifts[1]), QVariant(shifts[2]), QVariant(shifts[3]),
                         QVariant(s.kalanKredi), QVariant(s.yetkiTuru), QVariant(s.sendika)});
    return db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

void addLeaveType(Database &db, int no, const QString &name, qint64 cardIdd, qint64 deviceCardNo)
{
    db.exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\", \"IDD\", \"CihazKartNo\") VALUES (?, ?, ?, ?)"),
            {no, name, double(cardIdd), double(deviceCardNo)});
}

void addShift(Database &db, int no, const QString &start, const QString &end)
{
    db.exec(QStringLiteral("INSERT INTO \"Mesai\" (\"No\", \"Ad\", \"BasMesai\", \"BitMesai\") VALUES (?, ?, ?, ?)"),
            {no, QStringLiteral("Vardiya %1").arg(no), QString(start + QStringLiteral(":00")), QString(end + QStringLiteral(":00"))});
}

DeviceRow device(qint64 no, const QString &model, const QString &tur, const QString &yonetim)
{
    DeviceRow d;
    d.no = no;
    d.isim = QStringLiteral("Kapı %1").arg(no);
    d.haberlesme = QStringLiteral("Ethernet");
    d.ip = QStringLiteral("127.0.0.1");
    d.port = 4370;
    d.com = QStringLiteral("COM 1");
    d.baudRate = 115200;
    d.secili = QStringLiteral("EVET");
    d.tur = tur;
    d.model = model;
    d.yonetim = yonetim;
    return d;
}

void addDevice(Database &db, const DeviceRow &d)
{
    db.exec(QStringLiteral("INSERT INTO kok.\"cihaz\" (\"NO\", \"ISIM\", \"HABERLESME\", \"IP\", \"PORT\", \"COM\", "
                           "\"BAUDRATE\", \"SECILI\", \"YON\", \"CNO\", \"TUR\", \"MODEL\", \"YONETIM\") "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {d.no, d.isim, d.haberlesme, d.ip, d.port, d.com, d.baudRate, d.secili, d.yon, d.cno, d.tur, d.model,
             d.yonetim});
}

void addMovement(Database &db, qint64 recordKey, Moment time, int leaveType, int aktar)
{
    db.exec(QStringLiteral("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"YON\", \"TUR\", \"AKTAR\") "
                           "VALUES (?, ?, 0, ?, ?)"),
            {double(recordKey), SqlValue::dateTime(time), leaveType, aktar});
}

QList<Movement> movements(Database &db)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"KAYITNO\", \"GIRIS\", \"YON\", \"TUR\", \"AKTAR\" FROM \"Kayitlar\" "
                                         "ORDER BY \"KAYITNO\", \"GIRIS\""));
    QList<Movement> out;
    while (q.next())
        out.append({std::llround(q.value(0).toDouble()), SqlValue::toMoment(q.value(1)), SqlValue::toInt(q.value(2)),
                    SqlValue::toInt(q.value(3)), SqlValue::toInt(q.value(4))});
    return out;
}

Moment at(const QString &text)
{
    return TurkishLocale::parseDateTime(text);
}

QStringList journalLines(const QString &fileName, bool *allCrLf)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    QStringList lines;
    bool crlf = true;
    for (const QByteArray &piece : data.split('\n')) {
        if (piece.isEmpty())
            continue;
        crlf = crlf && piece.endsWith('\r');
        lines.append(QString::fromLatin1(piece.endsWith('\r') ? piece.chopped(1) : piece));
    }
    if (allCrLf)
        *allCrLf = crlf && (data.isEmpty() || data.endsWith("\r\n"));
    return lines;
}

} // namespace PunchTestData
