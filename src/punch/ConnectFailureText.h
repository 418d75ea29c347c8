#pragma once

#include <QString>

struct DeviceRow;

// What a failed connection to a terminal means, in words, for the
// operation logs: "Cihaza bağlanılamadı (192.168.1.20:4370): zaman aşımı".
// `code` is the driver's error code (the card and fingerprint and the
// Visio drivers share the negative ones).
QString connectFailureText(const DeviceRow &device, int code);
