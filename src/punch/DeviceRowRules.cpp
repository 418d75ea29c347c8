#include "punch/DeviceRowRules.h"

namespace {
QString empty(const QString &caption)
{
    return QStringLiteral("\"%1\" alanı boş bırakılamaz.").arg(caption);
}

// Four numbers 0–255 with dots, as the terminals take their address.
bool isIpv4(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part) {
            if (!c.isDigit() || c.unicode() > 127)
                return false;
        }
        if (part.toInt() > 255)
            return false;
    }
    return true;
}
} // namespace

namespace DeviceRowRules {

DeviceRow newRow(const DeviceRow *current)
{
    DeviceRow row;
    if (current) {
        row.port = current->port;
        row.haberlesme = current->haberlesme;
        row.com = current->com;
        row.ip = current->ip;
        row.baudRate = current->baudRate;
    } else {
        row.port = 4370;
        row.haberlesme = QStringLiteral("Ethernet");
        row.com = QStringLiteral("COM 1");
        row.ip = QStringLiteral("192.168.1.1");
        row.baudRate = 115200;
    }
    row.secili = QStringLiteral("EVET");
    row.model = QStringLiteral("Standart");
    return row;
}

void beforeSave(DeviceRow &row)
{
    if (row.model == QLatin1String("FaceID"))
        row.port = 9922;
    else if (row.model == QLatin1String("Visio"))
        row.port = 5005;
}

QStringList serialPorts()
{
    QStringList ports;
    for (int n = 1; n <= 7; ++n)
        ports.append(QStringLiteral("COM %1").arg(n));
    return ports;
}

QList<int> baudRates()
{
    return {9600, 19200, 38400, 57600, 115200};
}

QString refusal(const DeviceRow &row)
{
    if (row.model.trimmed().isEmpty())
        return empty(QStringLiteral("MODEL"));
    if (row.kind() == DeviceKind::Unknown)
        return QStringLiteral("\"MODEL\" alanı Standart, FaceID veya Visio olmalı.");
    if (row.tur.trimmed().isEmpty())
        return empty(QStringLiteral("Tür"));
    if (row.onlinePurpose() == 0)
        return QStringLiteral("\"Tür\" alanı VESK veya YEMEKHANE olmalı.");
    if (row.haberlesme.trimmed().isEmpty())
        return empty(QStringLiteral("Haberleşme Türü"));
    if (!row.isEthernet() && !row.isSerial())
        return QStringLiteral("\"Haberleşme Türü\" alanı Ethernet veya RS232 olmalı.");
    // Visio and face terminals are always on the network, whatever the line says.
    if (row.isEthernet() || row.kind() == DeviceKind::Visio || row.kind() == DeviceKind::FaceID) {
        if (row.ip.trimmed().isEmpty())
            return empty(QStringLiteral("IP"));
        if (!isIpv4(row.ip))
            return QStringLiteral("\"IP\" alanındaki \"%1\" geçerli bir IP adresi değil; dört sayı noktayla "
                                  "yazılır, örneğin 192.168.1.20.")
                .arg(row.ip.trimmed());
        if (row.port < 1 || row.port > 65535)
            return QStringLiteral("\"Port\" alanı 1 ile 65535 arasında olmalı (yazılan: %1).").arg(row.port);
    } else if (row.isSerial()) {
        if (!serialPorts().contains(row.com.trimmed()))
            return QStringLiteral("\"Seri Port\" alanı COM 1 ile COM 7 arasından seçilmeli (yazılan: \"%1\").")
                .arg(row.com.trimmed());
        if (!baudRates().contains(row.baudRate))
            return QStringLiteral("\"Seri Hız\" alanı 9600, 19200, 38400, 57600 veya 115200 olmalı (yazılan: %1).")
                .arg(row.baudRate);
    }
    return {};
}

} // namespace DeviceRowRules
