#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One running program per key. The first start holds a lock file and listens
// on a local socket of the same name; a later start finds the lock taken,
// tells the running one to come to the front and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &key, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The key of a program: its title and its home folder, so that programs
    // started on different homes do not stand in each other's way.
    static QString keyFor(const QString &applicationTitle, const QString &homeFolder);

    // True when this process is the first; it then answers later starts.
    bool claim();
    // Asks the running instance to come forward; false when none answered
    // within the timeout.
    bool activateRunning(int timeoutMs = 5000);

Q_SIGNALS:
    // A later start asked this one to come to the front.
    void activationRequested();

private:
    void answerConnections();

    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
