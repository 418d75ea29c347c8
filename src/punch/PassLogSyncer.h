#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class Database;

// Makes the live passes durable shortly after they were committed. The
// decisions commit without waiting for the disk, so an answer never waits
// for a sync; this syncer, on a thread and connection of its own, syncs the
// logs within a few milliseconds of the last batch.
class PassLogSyncer : public QObject
{
    Q_OBJECT
public:
    static constexpr int DelayMs = 20;

    PassLogSyncer(QString dataFile, QString rootFile);
    ~PassLogSyncer() override;

    Q_INVOKABLE void open();
    // Schedules a sync unless one is already due.
    Q_INVOKABLE void request();
    // Syncs what is still pending and closes the connection.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void failed(const QString &message);

private:
    void sync();

    QString m_dataFile;
    QString m_rootFile;
    std::unique_ptr<Database> m_db;
    QTimer *m_timer = nullptr;
    bool m_pending = false;
};
