#pragma once

#include <QString>

// The display and speaker of an on-line terminal, as the answer to a pass
// uses them. The card and fingerprint terminal driver provides them.
class TerminalDisplay
{
public:
    virtual ~TerminalDisplay() = default;
    virtual bool enableClock(bool enabled) = 0;
    virtual bool writeLcd(int row, int column, const QString &text) = 0;
    virtual bool playVoiceByIndex(int index) = 0;
};
