#include "punch/OnlineDecisionService.h"

#include "common/VeskError.h"
#include "punch/PassDecider.h"
#include "punch/PassLogSyncer.h"
#include "punch/PassStore.h"
#include "store/Database.h"

#include <QThread>

#include <utility>

namespace {
bool isMealApproval(PassStatus status)
{
    return status == PassStatus::ApprovedCredit || status == PassStatus::ApprovedLimit;
}
} // namespace

OnlineDecisionService::OnlineDecisionService(QString dataFile, QString rootFile, PeriodTableNames names,
                                             OnlineLogStore &journal)
    : m_dataFile(std::move(dataFile))
    , m_rootFile(std::move(rootFile))
    , m_names(std::move(names))
    , m_journal(journal)
{
}

OnlineDecisionService::~OnlineDecisionService()
{
    close();
}

bool OnlineDecisionService::open()
{
    try {
        m_db = std::make_unique<Database>(m_dataFile, m_rootFile);
        m_decider = std::make_unique<PassDecider>(*m_db, m_names);
        m_store = std::make_unique<PassStore>(*m_db, m_names, m_journal);
        m_db->relaxSync(Location::Data);
        m_db->relaxSync(Location::Root);
        m_syncThread = std::make_unique<QThread>();
        m_syncThread->setObjectName(QStringLiteral("online-sync"));
        m_syncer = new PassLogSyncer(m_dataFile, m_rootFile);
        m_syncer->moveToThread(m_syncThread.get());
        connect(m_syncer, &PassLogSyncer::failed, this, &OnlineDecisionService::failed);
        m_syncThread->start();
        QMetaObject::invokeMethod(m_syncer, &PassLogSyncer::open, Qt::BlockingQueuedConnection);
        return true;
    } catch (const VeskError &e) {
        close();
        m_lastError = e.message();
        return false;
    }
}

void OnlineDecisionService::close()
{
    decideQueued();
    if (m_syncer) {
        QMetaObject::invokeMethod(m_syncer, &PassLogSyncer::close, Qt::BlockingQueuedConnection);
        m_syncThread->quit();
        m_syncThread->wait();
        delete m_syncer;
        m_syncer = nullptr;
        m_syncThread.reset();
    }
    m_store.reset();
    m_decider.reset();
    m_db.reset();
}

void OnlineDecisionService::handle(const PassEvent &event)
{
    m_queued.append(event);
    if (m_decisionPending)
        return;
    m_decisionPending = true;
    // After the events already waiting in the thread's queue, so they join this batch.
    QMetaObject::invokeMethod(this, &OnlineDecisionService::decideQueued, Qt::QueuedConnection);
}

void OnlineDecisionService::decideQueued()
{
    m_decisionPending = false;
    if (!m_decider || m_queued.isEmpty())
        return;
    const QList<PassEvent> batch = std::exchange(m_queued, {});

    struct Decided
    {
        PassDecision decision;
        int saveResult = PassStore::AllSaved;
    };
    QList<Decided> answered;
    answered.reserve(batch.size());
    for (const PassEvent &event : batch) {
        // The credit and the pass's row are committed together before the
        // answer goes out; the commit does not wait for the disk, so each
        // pass is answered as soon as it is decided.
        Decided d;
        bool wasDecided = false;
        try {
            Transaction pass(*m_db);
            d.decision = m_decider->decide(event);
            wasDecided = true;
            d.saveResult = m_store->storePass(d.decision);
            if (d.saveResult == PassStore::MealFailed && isMealApproval(d.decision.status)) {
                // A meal that cannot be kept takes nothing: the credit goes
                // back with the rollback and the terminal says no.
                d.decision.status = PassStatus::NotStored;
                Q_EMIT failed(QStringLiteral("Yemek geçişi kaydedilemedi (cihaz %1); kredi düşülmedi.").arg(event.device));
            } else {
                pass.commit();
            }
        } catch (const VeskError &e) {
            if (!wasDecided) {
                Q_EMIT failed(QStringLiteral("Geçiş değerlendirilemedi (cihaz %1): %2").arg(event.device).arg(e.message()));
                continue;
            }
            // Decided but not kept, no credit either: answered so nobody
            // waits at the terminal, and reported unsaved.
            Q_EMIT failed(QStringLiteral("Geçiş kaydedilemedi (cihaz %1): %2").arg(event.device).arg(e.message()));
            d.saveResult = event.purpose == 2 ? PassStore::MovementFailed : PassStore::MealFailed;
            if (isMealApproval(d.decision.status))
                d.decision.status = PassStatus::NotStored;
        }
        Q_EMIT decided(d.decision);
        answered.append(d);
    }

    try {
        Transaction log(*m_db);
        for (Decided &d : answered)
            d.saveResult = m_store->storeLog(d.decision, d.saveResult);
        log.commit();
    } catch (const VeskError &e) {
        Q_EMIT failed(QStringLiteral("Geçiş günlüğü kaydedilemedi: ") + e.message());
        for (Decided &d : answered) {
            if ((d.saveResult & PassStore::LogFailed) == 0)
                d.saveResult += PassStore::LogFailed;
        }
    }

    QMetaObject::invokeMethod(m_syncer, &PassLogSyncer::request, Qt::QueuedConnection);
    for (const Decided &d : answered) {
        try {
            m_store->writeJournal(d.decision, d.saveResult);
            Q_EMIT stored(d.decision, d.saveResult);
        } catch (const VeskError &e) {
            Q_EMIT failed(e.message());
        }
    }
}
