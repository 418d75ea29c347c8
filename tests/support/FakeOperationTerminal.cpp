#include "support/FakeOperationTerminal.h"

#include "punch/DeviceRow.h"

void FakeOperationTerminal::Journal::add(const QString &call)
{
    QMutexLocker lock(&mutex);
    calls.append(call);
}

QStringList FakeOperationTerminal::Journal::taken()
{
    QMutexLocker lock(&mutex);
    return std::exchange(calls, {});
}

bool FakeOperationTerminal::connectDevice(const DeviceRow &device)
{
    m_journal.add(QStringLiteral("connect %1").arg(device.no));
    return true;
}

bool FakeOperationTerminal::setUser(const User &user)
{
    m_journal.add(QStringLiteral("user %1").arg(user.enrolment));
    if (m_onUser)
        m_onUser(user.enrolment);
    return true;
}

bool FakeOperationTerminal::deleteUser(qint64 enrolment)
{
    m_journal.add(QStringLiteral("delete %1").arg(enrolment));
    return true;
}
