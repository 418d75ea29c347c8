#pragma once

#include <QObject>

struct DeviceRow;
class TerminalDisplay;

// An on-line terminal as the cafeteria and on-line control sees it: it
// reports passes as they happen and shows the answer. The card and
// fingerprint terminal driver stands behind it; tests use a fake.
class PassTerminal : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~PassTerminal() override = default;

    // Starts the connection; false when the terminal cannot be reached.
    virtual bool connectDevice(const DeviceRow &device) = 0;
    virtual TerminalDisplay &display() = 0;

Q_SIGNALS:
    void connected();
    // The connection is gone (read error, the peer closed it, or it stopped
    // answering); the terminal is of no further use.
    void disconnected();
    // A card was held to the reader.
    void cardRead(quint64 card);
    // The terminal verified someone: the user it recognised, −1 for nobody.
    void verified(qint64 enrolment);
    // A user punched.
    void attendance(qint64 enrolment);
};
