#include "punch/ZkOperationTerminal.h"

#include "punch/DeviceRow.h"

bool ZkOperationTerminal::connectDevice(const DeviceRow &device)
{
    m_error = 0;
    m_zk.setMachineNumber(int(device.no));
    if (device.isSerial())
        return m_zk.connectCom(device.commPort(), int(device.no), device.baudRate);
    return m_zk.connectNet(device.ip, device.port);
}

bool ZkOperationTerminal::setUser(const User &user)
{
    if (user.withAccess) {
        m_zk.setAccTimeZone(0, 1);
        m_zk.setAccGroup(0);
    }
    m_zk.setCardNumber(user.card);
    return ok(m_zk.setUserInfo(user.enrolment, user.name, user.password, 0, user.enabled));
}

bool ZkOperationTerminal::userNumbers(QList<qint64> &numbers)
{
    numbers.clear();
    if (!m_zk.readAllUserID())
        return ok(false);
    qint64 enrolment = 0;
    QString name;
    QString password;
    int privilege = 0;
    bool enabled = false;
    while (m_zk.getAllUserInfo(enrolment, name, password, privilege, enabled))
        numbers.append(enrolment);
    return ok(true);
}

bool ZkOperationTerminal::setEnrollData(qint64, int, const QList<qint32> &, qint64)
{
    m_error = NotSupported;
    return false;
}
