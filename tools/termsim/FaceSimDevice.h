#pragma once

#include <QString>

class SimTerminal;

// The face terminal's side of the library call: takes the device
// description and a command text, answers with the terminal's text.
class FaceSimDevice
{
public:
    explicit FaceSimDevice(SimTerminal &terminal) : m_terminal(terminal) {}

    QString execute(const QString &description, const QString &command);

private:
    QString success(const QString &devId, const QString &fields = {}) const;
    QString failure(const QString &devId, const QString &message) const;
    QString records(const QString &devId, const QString &command) const;
    QString employees(const QString &devId) const;

    SimTerminal &m_terminal;
};
