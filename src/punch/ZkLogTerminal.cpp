#include "punch/ZkLogTerminal.h"

#include "punch/DeviceRow.h"

ZkLogTerminal::ZkLogTerminal() = default;

bool ZkLogTerminal::connectDevice(const DeviceRow &device)
{
    m_zk.setMachineNumber(int(device.no));
    if (device.isSerial())
        return m_zk.connectCom(device.commPort(), int(device.no), device.baudRate);
    return m_zk.connectNet(device.ip, device.port);
}

bool ZkLogTerminal::cardNumberOf(qint64 enrolment, quint64 &card)
{
    QString name;
    QString password;
    int privilege = 0;
    bool enabled = false;
    if (!m_zk.getUserInfo(enrolment, name, password, privilege, enabled))
        return false;
    card = m_zk.cardNumber();
    return true;
}
