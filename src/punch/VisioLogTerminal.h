#pragma once

#include "punch/LogTerminal.h"
#include "punch/visio/TSBXPC.h"

// The log download's view of a Visio terminal (TSBXPC). Visio terminals
// report no card numbers and no record count.
class VisioLogTerminal : public LogTerminal
{
public:
    bool connectDevice(const DeviceRow &device) override;
    void setStopCheck(std::function<bool()> stop) override { m_visio.setStopCheck(std::move(stop)); }
    void disconnectDevice() override { m_visio.disconnectDevice(); }
    int lastError() const override { return m_visio.lastError(); }
    bool enableDevice(bool enabled) override { return m_visio.enableDevice(enabled); }
    bool readLog() override { return m_visio.readAllGLogData(); }
    bool nextRecord(TerminalLogRecord &record) override { return m_visio.getAllGLogData(record); }
    bool logRecordCount(int &) override { return false; }
    bool cardNumberOf(qint64, quint64 &) override { return false; }
    bool clearLog() override { return m_visio.emptyGeneralLogData(); }

private:
    TSBXPC m_visio;
};
