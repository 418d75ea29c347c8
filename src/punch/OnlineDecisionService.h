#pragma once

#include "punch/PassDecision.h"
#include "settings/PeriodTableNames.h"

#include <QObject>
#include <QString>

#include <memory>

class Database;
class OnlineLogStore;
class PassDecider;
class PassStore;

// Decides and stores passes one after the other on its own thread and
// connection, so two passes never see the same credit. The decision goes
// out (to the terminal) before the pass is stored.
class OnlineDecisionService : public QObject
{
    Q_OBJECT
public:
    OnlineDecisionService(QString dataFile, QString rootFile, PeriodTableNames names, OnlineLogStore &journal);
    ~OnlineDecisionService() override;

    // Opens the connection on the service's thread; false (with failed()) when it cannot.
    Q_INVOKABLE bool open();
    // Why open() failed.
    QString lastError() const { return m_lastError; }
    Q_INVOKABLE void close();
    Q_INVOKABLE void handle(const PassEvent &event);

Q_SIGNALS:
    void decided(const PassDecision &decision);
    void stored(const PassDecision &decision, int saveResult);
    void failed(const QString &message);

private:
    QString m_dataFile;
    QString m_rootFile;
    PeriodTableNames m_names;
    OnlineLogStore &m_journal;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<PassDecider> m_decider;
    std::unique_ptr<PassStore> m_store;
    QString m_lastError;
};
