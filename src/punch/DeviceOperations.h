#pragma once

#include "punch/DeviceOperation.h"
#include "punch/DeviceRow.h"
#include "punch/OperationTerminal.h"
#include "punch/TerminalPerson.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class Database;
class MessageLog;
class Progress;

// Teaching cards, fingerprints and users to card and fingerprint (Standart)
// and Visio terminals, deleting users and setting clocks, device after
// device. Every step is reported in the message log; per-person failures
// are logged and the run goes on. The log operations are LogDownload's.
//
// A window owns one and calls run() on a worker thread; Escape reaches
// the run through cancelCurrentDevice().
class DeviceOperations
{
public:
    using TerminalFactory = std::function<std::unique_ptr<OperationTerminal>(DeviceKind)>;

    DeviceOperations(const Clock &clock, TerminalFactory factory, MessageLog &log, Progress *progress = nullptr);

    // Reads the persons and leave cards through `db` (a connection of the
    // calling thread) and works on the devices in order.
    void run(Database &db, DeviceOperation operation, const QList<DeviceRow> &devices, const PersonChoice &persons,
             bool teachLeaveCards);

    void setTerminalFactory(TerminalFactory factory) { m_factory = std::move(factory); }

    // Escape: ends the work on the device being worked on; the run goes on
    // with the next device. Safe from any thread.
    void cancelCurrentDevice() { m_cancelDevice.store(true); }

    // The real drivers: TCZKEM for Standart, TSBXPC for Visio.
    static std::unique_ptr<OperationTerminal> realTerminal(DeviceKind kind);

private:
    bool connect(OperationTerminal &terminal, const DeviceRow &device);
    // Visits the chosen persons with the moving line; false when Escape
    // ended the device (logged, not yet disconnected).
    bool forEachPerson(const std::function<void(const TerminalPerson &)> &work);
    bool takeCancel();
    void personError(const TerminalPerson &person, int code, const QString &suffix = QString());
    void setPercent(qint64 done, qint64 total);

    void teachZk(OperationTerminal &terminal, DeviceOperation operation, bool teachLeaveCards);
    void teachLeaveCards(OperationTerminal &terminal, DeviceOperation operation);
    void teachVisio(OperationTerminal &terminal, DeviceOperation operation);
    void teachVisioPerson(OperationTerminal &terminal, const TerminalPerson &person, int firstBackup);
    void teachUsers(OperationTerminal &terminal);
    void deleteUsers(OperationTerminal &terminal);
    void setClock(OperationTerminal &terminal, DeviceKind kind);

    const Clock &m_clock;
    TerminalFactory m_factory;
    MessageLog &m_log;
    Progress *m_progress;
    std::atomic<bool> m_cancelDevice{false};

    bool m_all = false;
    // The chosen persons; a chosen number no longer in the table is empty.
    QList<std::pair<qint64, std::optional<TerminalPerson>>> m_persons;
    QList<LeaveCard> m_leaveCards;
};
