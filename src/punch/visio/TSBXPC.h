#pragma once

#include "punch/TerminalLogCursor.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class QTcpSocket;

// Driver of the Visio terminals, over our line protocol (see
// docs/visio-protocol.md; port 5005 by default). Every call blocks for at
// most the reply time-out and returns false on failure; lastError() gives
// the terminal's error code (1–5, see VisioLine::DeviceError) or one of the
// driver's own codes below.
class TSBXPC
{
public:
    enum Error {
        Ok = 1,
        NoData = 0, // an empty log
        NotConnected = -1,
        BadReply = -3,
        InvalidParameter = -4,
        Unreachable = -6,
        Timeout = -7,
        Cancelled = -9, // the stop check ended the connect
    };
    // Backup numbers of the enrolment data: 0–9 fingers, then these.
    static constexpr int PasswordBackup = 10;
    static constexpr int CardBackup = 11;

    TSBXPC();
    ~TSBXPC();
    TSBXPC(const TSBXPC &) = delete;
    TSBXPC &operator=(const TSBXPC &) = delete;

    // The terminal model the connection announces ("Realand").
    void setMachineType(const QString &type) { m_machineType = type; }
    void setTimeouts(int connectMs, int replyMs);
    // Asked while connectTcpip() waits for the socket and the greeting: true
    // gives the attempt up at once (Cancelled). Empty: never.
    void setStopCheck(std::function<bool()> stop) { m_stop = std::move(stop); }
    void setClock(const Clock *clock) { m_clock = clock; }

    bool connectTcpip(int machineNumber, const QString &ip, int port, int password);
    void disconnectDevice();
    bool isConnected() const;
    int lastError() const { return m_lastError; }

    bool enableDevice(bool enabled);
    // Reads the whole log; getAllGLogData() hands the records out one by one
    // and fails after the last. An empty log fails with NoData.
    bool readAllGLogData();
    bool getAllGLogData(TerminalLogRecord &record);
    std::optional<QList<TerminalLogRecord>> readAllLogs();
    bool emptyGeneralLogData();

    // Backups 0–9 carry the 354 values of a finger; the password (10) and
    // the card (11) carry `value`.
    bool setEnrollData1(qint64 enrolment, int backup, int privilege, const QList<qint32> &fingerData, qint64 value);
    bool getEnrollData1(qint64 enrolment, int backup, int &privilege, QList<qint32> &fingerData, qint64 &value);

    // Sets the terminal clock to the computer's (the Clock's) date and time.
    bool setDeviceTime();
    bool setDeviceTime(const QDateTime &dateTime);
    bool getDeviceTime(QDateTime &dateTime);

private:
    // Sends one request line and reads the reply line.
    std::optional<QStringList> exchange(const QString &request);
    std::optional<QString> readLine();
    bool fail(int error);
    bool succeed();
    void drop(int error);

    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_buffer;
    QString m_machineType;
    const Clock *m_clock;
    int m_connectMs = 5000;
    int m_replyMs = 10000;
    int m_lastError = Ok;
    std::function<bool()> m_stop;
    TerminalLogCursor m_logs;
};
