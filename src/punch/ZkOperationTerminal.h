#pragma once

#include "punch/OperationTerminal.h"
#include "punch/zk/TCZKEM.h"

// The device operations' view of a card and fingerprint terminal (TCZKEM).
class ZkOperationTerminal : public OperationTerminal
{
public:
    bool connectDevice(const DeviceRow &device) override;
    void setStopCheck(std::function<bool()> stop) override { m_zk.setStopCheck(std::move(stop)); }
    void disconnectDevice() override { m_zk.disconnectDevice(); }
    int lastError() const override { return m_error ? m_error : m_zk.lastError(); }
    bool enableDevice(bool enabled) override { return ok(m_zk.enableDevice(enabled)); }
    bool setDeviceTime(const QDateTime &dateTime) override { return ok(m_zk.setDeviceTime(dateTime)); }

    bool setUser(const User &user) override;
    bool setUserTimeZones(qint64 enrolment) override { return ok(m_zk.setUserTZs(enrolment, 1, 1, 1)); }
    bool deleteUser(qint64 enrolment) override { return ok(m_zk.deleteEnrollData(enrolment, 12)); }
    bool deleteTemplate(qint64 enrolment, int finger) override { return ok(m_zk.delUserTmp(enrolment, finger)); }
    bool setTemplate(qint64 enrolment, int finger, const QByteArray &bytes) override
    {
        return ok(m_zk.setUserTmp(enrolment, finger, bytes));
    }
    bool userNumbers(QList<qint64> &numbers) override;
    bool setEnrollData(qint64, int, const QList<qint32> &, qint64) override;

private:
    bool ok(bool result)
    {
        m_error = 0;
        return result;
    }

    TCZKEM m_zk;
    int m_error = 0; // our own refusal, before the driver was asked
};
