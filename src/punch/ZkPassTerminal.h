#pragma once

#include "punch/PassTerminal.h"
#include "punch/TerminalDisplay.h"
#include "punch/zk/TCZKEM.h"

// An on-line card and fingerprint terminal: TCZKEM's live events become
// passes, and the answer goes to its display and speaker.
class ZkPassTerminal : public PassTerminal, public TerminalDisplay
{
    Q_OBJECT
public:
    explicit ZkPassTerminal(QObject *parent = nullptr);

    bool connectDevice(const DeviceRow &device) override;
    TerminalDisplay &display() override { return *this; }

    bool enableClock(bool enabled) override { return m_zk.enableClock(enabled); }
    bool writeLcd(int row, int column, const QString &text) override { return m_zk.writeLcd(row, column, text); }
    bool playVoiceByIndex(int index) override { return m_zk.playVoiceByIndex(index); }

private:
    TCZKEM m_zk;
};
