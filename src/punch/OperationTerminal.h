#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

struct DeviceRow;

// What the device operations need from a card and fingerprint terminal
// (Standart) or a Visio terminal. The ZK operations (users, cards, templates
// by finger) and the Visio ones (enrolment data by backup number) differ;
// an adapter fails with NotSupported for the other family's calls. Every
// call answers within the driver's time-out; lastError() gives the code.
class OperationTerminal
{
public:
    static constexpr int NotSupported = -101;
    static constexpr int NothingToDelete = -2;

    // A user as setUserInfo writes it.
    struct User
    {
        qint64 enrolment = 0;
        QString name;
        QString password;
        quint64 card = 0;
        bool enabled = true;
        // Card teaching also opens access: time zone 1, group 0.
        bool withAccess = false;
    };

    virtual ~OperationTerminal() = default;

    virtual bool connectDevice(const DeviceRow &device) = 0;
    // Asked while connectDevice() waits: true gives the attempt up at once.
    virtual void setStopCheck(std::function<bool()>) {}
    virtual void disconnectDevice() = 0;
    virtual int lastError() const = 0;
    virtual bool enableDevice(bool enabled) = 0;
    virtual bool setDeviceTime(const QDateTime &dateTime) = 0;

    // --- Standart ---
    virtual bool setUser(const User &user) = 0;
    virtual bool setUserTimeZones(qint64 enrolment) = 0;
    // The user with everything it owns (backup 12).
    virtual bool deleteUser(qint64 enrolment) = 0;
    virtual bool deleteTemplate(qint64 enrolment, int finger) = 0;
    virtual bool setTemplate(qint64 enrolment, int finger, const QByteArray &bytes) = 0;
    // Every user number on the terminal.
    virtual bool userNumbers(QList<qint64> &numbers) = 0;

    // --- Visio --- backups 0–9 fingers, 10 password, 11 card.
    virtual bool setEnrollData(qint64 enrolment, int backup, const QList<qint32> &fingerData, qint64 value) = 0;
};
