#include "punch/PunchCollector.h"

#include "punch/RawPunchStore.h"
#include "store/Database.h"

PunchCollector::PunchCollector(Database &db, RawPunchStore &store, PunchMatcher::Source source)
    : m_store(store)
    , m_matcher(db, source)
    , m_source(source)
{
}

PunchMatcher::Result PunchCollector::collect(qint64 deviceNo, qint64 card, qint64 enrolment,
                                             const QString &punchTimeText, Moment punchTime)
{
    const PunchMatcher::Result result = m_matcher.matchPunchToPerson(card, enrolment, punchTime, deviceNo);
    if (result.stored)
        ++m_rowsStored;
    if (result.leaveCard || (!result.matched && m_matcher.carriedLeaveCode() != 0))
        return result;
    RawPunchLine line;
    line.device = m_source == PunchMatcher::Source::File ? FileImportDeviceNumber : deviceNo;
    line.card = card;
    line.person = result.person;
    line.punchTime = punchTimeText;
    line.enrolment = enrolment;
    line.leaveCode = result.leaveCode;
    m_store.write(line);
    return result;
}

void PunchCollector::commit(Transaction &transaction)
{
    m_store.flush();
    transaction.commit();
}
