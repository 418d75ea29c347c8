#include "punch/ZkPassTerminal.h"

#include "punch/DeviceRow.h"

ZkPassTerminal::ZkPassTerminal(QObject *parent)
    : PassTerminal(parent)
{
    connect(&m_zk, &TCZKEM::connected, this, &PassTerminal::connected);
    connect(&m_zk, &TCZKEM::disconnected, this, &PassTerminal::disconnected);
    // A terminal on the local network answers in milliseconds: a short
    // wait keeps a dead one from holding its session, and the idle
    // question notices a terminal that went away without closing.
    m_zk.setTimeouts(3000, 2000, 2);
    m_zk.setKeepAliveInterval(5000);
    connect(&m_zk, &TCZKEM::hidNum, this, &PassTerminal::cardRead);
    connect(&m_zk, &TCZKEM::verify, this, &PassTerminal::verified);
    connect(&m_zk, &TCZKEM::attTransaction, this,
            [this](const TerminalLogRecord &punch) { Q_EMIT attendance(punch.enrolment); });
}

bool ZkPassTerminal::connectDevice(const DeviceRow &device)
{
    m_zk.setMachineNumber(int(device.no));
    return m_zk.connectNet(device.ip, device.port);
}
