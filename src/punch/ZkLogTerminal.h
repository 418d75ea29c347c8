#pragma once

#include "punch/LogTerminal.h"
#include "punch/zk/TCZKEM.h"

// The log download's view of a card and fingerprint terminal (TCZKEM).
class ZkLogTerminal : public LogTerminal
{
public:
    ZkLogTerminal();

    bool connectDevice(const DeviceRow &device) override;
    void setStopCheck(std::function<bool()> stop) override { m_zk.setStopCheck(std::move(stop)); }
    void disconnectDevice() override { m_zk.disconnectDevice(); }
    int lastError() const override { return m_zk.lastError(); }
    bool enableDevice(bool enabled) override { return m_zk.enableDevice(enabled); }
    bool readLog() override { return m_zk.readGeneralLogData(); }
    bool nextRecord(TerminalLogRecord &record) override { return m_zk.getGeneralLogData(record); }
    bool logRecordCount(int &count) override { return m_zk.getDeviceStatus(6, count); }
    bool cardNumberOf(qint64 enrolment, quint64 &card) override;
    bool clearLog() override { return m_zk.clearGLog(); }

private:
    TCZKEM m_zk;
};
