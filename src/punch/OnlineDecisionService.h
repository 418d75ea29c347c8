#pragma once

#include "punch/PassDecision.h"
#include "settings/PeriodTableNames.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class Database;
class OnlineLogStore;
class PassDecider;
class PassStore;
class PassLogSyncer;
class QThread;

// Decides and stores passes one after the other on its own thread and
// connection, so two passes never see the same credit. Each pass's credit
// and meal or movement row are committed together, then its answer goes
// out; the on-line log rows of the passes that queued up meanwhile follow in
// one transaction of the workstation's file. A pass is answered only once it is committed,
// so a crash of the program never leaves an approved pass unrecorded. The
// commits do not wait for the disk; a syncer makes them durable within a few
// milliseconds, so a power cut can lose at most the passes of that moment,
// each with its credit, never one without the other.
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
    // Decides and stores what is still queued first.
    Q_INVOKABLE void close();
    // Queues the pass; it is decided as soon as the thread is free.
    Q_INVOKABLE void handle(const PassEvent &event);

Q_SIGNALS:
    void decided(const PassDecision &decision);
    void stored(const PassDecision &decision, int saveResult);
    void failed(const QString &message);

private:
    void decideQueued();

    QString m_dataFile;
    QString m_rootFile;
    PeriodTableNames m_names;
    OnlineLogStore &m_journal;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<PassDecider> m_decider;
    std::unique_ptr<PassStore> m_store;
    std::unique_ptr<QThread> m_syncThread;
    PassLogSyncer *m_syncer = nullptr;
    QString m_lastError;
    QList<PassEvent> m_queued;
    bool m_decisionPending = false;
};
