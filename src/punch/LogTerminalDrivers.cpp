#include "punch/LogTerminalDrivers.h"

#include "punch/VisioLogTerminal.h"
#include "punch/ZkLogTerminal.h"

std::unique_ptr<LogTerminal> makeLogTerminal(DeviceKind kind)
{
    if (kind == DeviceKind::Visio)
        return std::make_unique<VisioLogTerminal>();
    return std::make_unique<ZkLogTerminal>();
}
