#pragma once

#include "punch/DeviceRow.h"
#include "punch/LogOperation.h"
#include "punch/LogTerminal.h"

#include <functional>
#include <memory>

class Clock;
class Database;
class MessageLog;
class ProgramFolder;
class Progress;
class PunchCollector;

// The log operations for card and fingerprint ("Standart") and Visio
// terminals: every record of each device is matched, stored as a movement
// row (one transaction per device) and journalled; the terminal's log is
// erased on request once everything it held was read and stored.
//
// Runs on the caller's thread with the caller's connection; a window runs it
// on a worker thread with a connection of that thread.
class LogDownload
{
public:
    using TerminalFactory = std::function<std::unique_ptr<LogTerminal>(DeviceKind)>;

    LogDownload(const ProgramFolder &folder, Database &db, const Clock &clock, TerminalFactory factory,
                MessageLog &log, Progress *progress = nullptr);

    // Opens today's raw punch journal before any device is contacted; throws
    // VeskError (and contacts nothing) when it cannot.
    LogOperationSummary run(LogOperation operation, const QList<DeviceRow> &devices);

private:
    struct DeviceResult
    {
        int total = 0;
        bool failed = false;
    };
    DeviceResult workStandart(LogTerminal &terminal, const DeviceRow &device, LogOperation operation,
                              PunchCollector &collector);
    DeviceResult workVisio(LogTerminal &terminal, const DeviceRow &device, LogOperation operation,
                           PunchCollector &collector);
    // Reads the records into the movement table in one transaction. Returns
    // false when storing failed (nothing of this device is kept then).
    bool storeRecords(LogTerminal &terminal, const DeviceRow &device, PunchCollector &collector, bool withCards,
                      int deviceCount, int &counter);
    enum class Connection { Connected, Skipped, Failed };
    Connection connect(LogTerminal &terminal, const DeviceRow &device);
    void logReadFailure(LogTerminal &terminal, bool &readError);
    bool cancelled() const;

    const ProgramFolder &m_folder;
    Database &m_db;
    const Clock &m_clock;
    TerminalFactory m_factory;
    MessageLog &m_log;
    Progress *m_progress;
    int m_runTotal = 0;
    bool m_cancelled = false;
};
