#pragma once

#include "punch/DeviceRow.h"
#include "punch/LogOperation.h"

class Clock;
class Database;
class FaceTerminalCall;
class MessageLog;
class ProgramFolder;
class Progress;
class PunchCollector;

// The log operations for face terminals ("FaceID"): the records of each
// device's "GetRecord" answer are matched by enrolment number, stored as
// movement rows (one transaction per device) and journalled; the log is
// erased on request once every record was read and stored.
class FaceLogDownload
{
public:
    FaceLogDownload(const ProgramFolder &folder, Database &db, const Clock &clock, FaceTerminalCall &call,
                    MessageLog &log, Progress *progress = nullptr);

    // Opens today's raw punch journal first; throws VeskError (contacting no
    // terminal) when it cannot.
    LogOperationSummary run(LogOperation operation, const QList<DeviceRow> &devices);

private:
    // Returns false when the device's log could not be read or stored.
    bool work(const DeviceRow &device, const QString &description, LogOperation operation, PunchCollector &collector);

    const ProgramFolder &m_folder;
    Database &m_db;
    const Clock &m_clock;
    FaceTerminalCall &m_call;
    MessageLog &m_log;
    Progress *m_progress;
    int m_runTotal = 0;
};
