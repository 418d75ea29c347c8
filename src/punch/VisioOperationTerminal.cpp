#include "punch/VisioOperationTerminal.h"

#include "punch/DeviceRow.h"

bool VisioOperationTerminal::connectDevice(const DeviceRow &device)
{
    m_error = 0;
    m_visio.setMachineType(QStringLiteral("Realand"));
    return m_visio.connectTcpip(int(device.no), device.ip, device.port, 0);
}
