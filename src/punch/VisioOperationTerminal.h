#pragma once

#include "punch/OperationTerminal.h"
#include "punch/visio/TSBXPC.h"

// The device operations' view of a Visio terminal (TSBXPC).
class VisioOperationTerminal : public OperationTerminal
{
public:
    bool connectDevice(const DeviceRow &device) override;
    void setStopCheck(std::function<bool()> stop) override { m_visio.setStopCheck(std::move(stop)); }
    void disconnectDevice() override { m_visio.disconnectDevice(); }
    int lastError() const override { return m_error ? m_error : m_visio.lastError(); }
    bool enableDevice(bool enabled) override { return ok(m_visio.enableDevice(enabled)); }
    bool setDeviceTime(const QDateTime &dateTime) override { return ok(m_visio.setDeviceTime(dateTime)); }

    bool setUser(const User &) override { return unsupported(); }
    bool setUserTimeZones(qint64) override { return unsupported(); }
    bool deleteUser(qint64) override { return unsupported(); }
    bool deleteTemplate(qint64, int) override { return unsupported(); }
    bool setTemplate(qint64, int, const QByteArray &) override { return unsupported(); }
    bool userNumbers(QList<qint64> &) override { return unsupported(); }
    bool setEnrollData(qint64 enrolment, int backup, const QList<qint32> &fingerData, qint64 value) override
    {
        return ok(m_visio.setEnrollData1(enrolment, backup, 0, fingerData, value));
    }

private:
    bool ok(bool result)
    {
        m_error = 0;
        return result;
    }
    bool unsupported()
    {
        m_error = NotSupported;
        return false;
    }

    TSBXPC m_visio;
    int m_error = 0;
};
