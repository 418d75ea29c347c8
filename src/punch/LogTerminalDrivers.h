#pragma once

#include "punch/DeviceKind.h"
#include "punch/LogTerminal.h"

#include <memory>

// The real driver of a family for the log download: TCZKEM for Standart,
// TSBXPC for Visio.
std::unique_ptr<LogTerminal> makeLogTerminal(DeviceKind kind);
