#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class Database;

// Waits for the first device switched to on-line use while the program runs,
// so that the pass monitor and its live service start without a restart.
// Once the monitor runs it follows the device list itself; the watch stops.
class OnlineDevicesWatch : public QObject
{
    Q_OBJECT
public:
    // `database` gives the connection to read, or nullptr while the tables
    // are closed (a data folder change, a restore); the watch then waits.
    explicit OnlineDevicesWatch(std::function<Database *()> database, QObject *parent = nullptr);

    // The pass monitor reads the device list as often.
    static constexpr int DefaultIntervalMs = 5000;

    void start();
    void stop();
    bool isWatching() const { return m_timer.isActive(); }
    void setInterval(int ms) { m_timer.setInterval(ms); }

Q_SIGNALS:
    // A device is on-line and selected; the watch has stopped.
    void deviceOnline();

private:
    void check();

    std::function<Database *()> m_database;
    QTimer m_timer;
};
