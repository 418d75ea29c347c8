#pragma once

#include <QString>

#include <functional>
#include <optional>

class FaceTerminalCall;
class MessageLog;
struct DeviceRow;

namespace FaceDeviceConnection {
// Logs the attempt, tests the connection ("GetDeviceInfo()") and logs the
// outcome. Returns the device description for the calls that follow, or
// nothing when the terminal did not answer with success. While `stop` says
// so (Escape), the wait for the terminal is given up at once.
std::optional<QString> open(FaceTerminalCall &call, const DeviceRow &device, MessageLog &log,
                            const std::function<bool()> &stop = {});
} // namespace FaceDeviceConnection
