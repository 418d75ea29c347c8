#pragma once

#include "punch/DeviceOperation.h"
#include "punch/DeviceRow.h"

#include <atomic>

class Clock;
class FaceTerminalCall;
class MessageLog;
class Progress;

// Deleting users and setting clocks on face terminals ("FaceID"), device
// after device, through the face library call. The log operations are
// FaceLogDownload's; teaching cards or faces is not something these
// terminals take from us.
class FaceDeviceOperations
{
public:
    FaceDeviceOperations(const Clock &clock, FaceTerminalCall &call, MessageLog &log, Progress *progress = nullptr);

    // Only DeleteUsers and SetClock do work; other operations contact nothing.
    void run(DeviceOperation operation, const QList<DeviceRow> &devices, const PersonChoice &persons);

    // Escape: ends the work on the current device.
    void cancelCurrentDevice() { m_cancelDevice.store(true); }

private:
    void deleteUsers(const QString &description, const PersonChoice &persons);
    void setClock(const QString &description);

    const Clock &m_clock;
    FaceTerminalCall &m_call;
    MessageLog &m_log;
    Progress *m_progress;
    std::atomic<bool> m_cancelDevice{false};
};
