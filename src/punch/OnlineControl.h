#pragma once

#include "punch/OnlineTerminalHub.h"
#include "settings/PeriodTableNames.h"

#include <QObject>
#include <QThread>
#include <QTimer>

#include <memory>

class Clock;
class Database;
class OnlineDecisionService;
class OnlineLogStore;
class ProgramFolder;

// The cafeteria and on-line control of a run: connects the on-line
// terminals, decides every pass they report and answers it on the terminal,
// stores it and journals it in today's "Onl" file. The terminals live on
// one thread, the decisions and the table work on another, so neither the
// caller's thread nor a slow store holds up an answer.
class OnlineControl : public QObject
{
    Q_OBJECT
public:
    OnlineControl(const ProgramFolder &folder, QString dataFile, QString rootFile, PeriodTableNames names,
                  const Clock &clock, PassTerminalFactory factory, QObject *parent = nullptr);
    ~OnlineControl() override;

    // Opens today's on-line journal first (throws VeskError, contacting no
    // terminal, when it cannot), then starts the threads and connects the
    // terminals.
    void start(const QList<DeviceRow> &devices);
    void stop();
    bool isRunning() const { return m_journal != nullptr; }

    // The running terminals become those given: new ones are connected,
    // those gone are closed, the others run on undisturbed.
    void updateDevices(const QList<DeviceRow> &devices);
    // While running, reads the on-line devices of the device list this
    // often, so one switched to on-line (or off) is taken up without a
    // restart.
    void followDeviceTable(int intervalMs);

Q_SIGNALS:
    void deviceConnected(qint64 device);
    // A connected terminal was lost; it is tried again until it is back.
    void deviceDisconnected(qint64 device);
    // A terminal could not be reached; it is tried again.
    void deviceUnreachable(qint64 device);
    void passAnswered(const PassDecision &decision, qint64 latencyNs, bool shown);
    void passStored(const PassDecision &decision, int saveResult);
    void failed(const QString &message);

private:
    void readDeviceTable();

    const ProgramFolder &m_folder;
    QString m_dataFile;
    QString m_rootFile;
    PeriodTableNames m_names;
    const Clock &m_clock;
    PassTerminalFactory m_factory;
    std::unique_ptr<OnlineLogStore> m_journal;
    QThread m_terminalThread;
    QThread m_decisionThread;
    OnlineTerminalHub *m_hub = nullptr;
    OnlineDecisionService *m_service = nullptr;
    QList<DeviceRow> m_devices;
    QTimer m_deviceTableTimer;
    std::unique_ptr<Database> m_deviceTable;
};
