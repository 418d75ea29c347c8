#include "app/OnlineDevicesWatch.h"

#include "app/OnlineDevices.h"
#include "common/VeskError.h"

OnlineDevicesWatch::OnlineDevicesWatch(std::function<Database *()> database, QObject *parent)
    : QObject(parent)
    , m_database(std::move(database))
{
    m_timer.setInterval(DefaultIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &OnlineDevicesWatch::check);
}

void OnlineDevicesWatch::start()
{
    m_timer.start();
}

void OnlineDevicesWatch::stop()
{
    m_timer.stop();
}

void OnlineDevicesWatch::check()
{
    Database *db = m_database();
    if (!db)
        return;
    try {
        if (!OnlineDevices::anySelected(*db))
            return;
    } catch (const VeskError &) {
        // A device list that cannot be read now (locked by a long write)
        // is read again at the next tick; nothing is lost by waiting.
        return;
    }
    stop();
    Q_EMIT deviceOnline();
}
