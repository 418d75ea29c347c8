#pragma once

#include "punch/TerminalLogRecord.h"

#include <functional>

struct DeviceRow;

// What a log download needs from a card, fingerprint or Visio terminal.
// The drivers sit behind it so the download rules are tested with a fake
// and run against real terminals (and the simulator) unchanged. Every call
// answers within the driver's time-out; on failure lastError() gives the code.
class LogTerminal
{
public:
    virtual ~LogTerminal() = default;

    // Connects as the row says (network or serial line, machine number "NO").
    virtual bool connectDevice(const DeviceRow &device) = 0;
    // Asked while connectDevice() waits: true gives the attempt up at once.
    virtual void setStopCheck(std::function<bool()>) {}
    virtual void disconnectDevice() = 0;
    virtual int lastError() const = 0;

    virtual bool enableDevice(bool enabled) = 0;
    // Reads the whole log; nextRecord() then hands it out record by record
    // and fails after the last. An empty log fails with lastError() 0.
    virtual bool readLog() = 0;
    virtual bool nextRecord(TerminalLogRecord &record) = 0;
    // The number of records the terminal says it holds.
    virtual bool logRecordCount(int &count) = 0;
    // The card number of a user of the terminal; false when the user is unknown.
    virtual bool cardNumberOf(qint64 enrolment, quint64 &card) = 0;
    virtual bool clearLog() = 0;
};
