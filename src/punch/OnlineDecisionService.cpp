#include "punch/OnlineDecisionService.h"

#include "common/VeskError.h"
#include "punch/PassDecider.h"
#include "punch/PassStore.h"
#include "store/Database.h"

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
        return true;
    } catch (const VeskError &e) {
        close();
        m_lastError = e.message();
        return false;
    }
}

void OnlineDecisionService::close()
{
    m_store.reset();
    m_decider.reset();
    m_db.reset();
}

void OnlineDecisionService::handle(const PassEvent &event)
{
    if (!m_decider)
        return;
    PassDecision decision;
    try {
        decision = m_decider->decide(event);
    } catch (const VeskError &e) {
        Q_EMIT failed(QStringLiteral("Geçiş değerlendirilemedi (cihaz %1): %2").arg(event.device).arg(e.message()));
        return;
    }
    Q_EMIT decided(decision);
    try {
        Q_EMIT stored(decision, m_store->store(decision));
    } catch (const VeskError &e) {
        Q_EMIT failed(e.message());
    }
}
