#pragma once

#include "punch/OperationTerminal.h"

#include <QMutex>
#include <QStringList>

#include <functional>

// A terminal for the device operations that only records what it is told
// ("connect 1", "user 25", "disconnect", …). `onUser` runs inside every
// setUser call, on the caller's thread: tests press Escape there.
class FakeOperationTerminal : public OperationTerminal
{
public:
    struct Journal
    {
        QMutex mutex;
        QStringList calls;
        void add(const QString &call);
        QStringList taken();
    };

    FakeOperationTerminal(Journal &journal, std::function<void(qint64)> onUser = {})
        : m_journal(journal), m_onUser(std::move(onUser)) {}

    bool connectDevice(const DeviceRow &device) override;
    void disconnectDevice() override { m_journal.add(QStringLiteral("disconnect")); }
    int lastError() const override { return 0; }
    bool enableDevice(bool) override { return true; }
    bool setDeviceTime(const QDateTime &) override { m_journal.add(QStringLiteral("clock")); return true; }
    bool setUser(const User &user) override;
    bool setUserTimeZones(qint64) override { return true; }
    bool deleteUser(qint64 enrolment) override;
    bool deleteTemplate(qint64, int) override { return true; }
    bool setTemplate(qint64, int, const QByteArray &) override { return true; }
    bool userNumbers(QList<qint64> &numbers) override { numbers.clear(); return true; }
    bool setEnrollData(qint64, int, const QList<qint32> &, qint64) override { return true; }

private:
    Journal &m_journal;
    std::function<void(qint64)> m_onUser;
};
