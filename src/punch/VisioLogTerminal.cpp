#include "punch/VisioLogTerminal.h"

#include "punch/DeviceRow.h"

bool VisioLogTerminal::connectDevice(const DeviceRow &device)
{
    m_visio.setMachineType(QStringLiteral("Realand"));
    return m_visio.connectTcpip(int(device.no), device.ip, device.port, 0);
}
