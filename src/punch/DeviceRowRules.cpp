#include "punch/DeviceRowRules.h"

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

} // namespace DeviceRowRules
