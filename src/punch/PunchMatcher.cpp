#include "punch/PunchMatcher.h"

#include "common/VeskError.h"
#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSqlQuery>

#include <cmath>

bool LeaveCardStillApplies(Moment cardTime, Moment punchTime)
{
    const std::int64_t elapsed = std::llabs(punchTime.seconds() - cardTime.seconds());
    const std::int64_t minutePart = elapsed / 60 % 60;
    return minutePart <= 1;
}

PunchMatcher::PunchMatcher(Database &db, Source source)
    : m_source(source)
    , m_insert(db, QStringLiteral("INSERT INTO ") + Database::qualified(Location::Data, QStringLiteral("Kayitlar"))
                       + QStringLiteral(" (\"KAYITNO\", \"GIRIS\", \"MESAI\", \"ONAY\", \"YON\", \"DUZ\", \"TUR\", "
                                        "\"AKTAR\") VALUES (?, ?, 0, 0, ?, 0, ?, 0)"))
{
    QSqlQuery persons = db.exec(QStringLiteral("SELECT \"KAYITNO\", \"NO\", \"ID\" FROM ")
                                + Database::qualified(Location::Data, QStringLiteral("Personel"))
                                + QStringLiteral(" ORDER BY \"KAYITNO\""));
    while (persons.next()) {
        const Person p{SqlValue::toWholeNumber(persons.value(0)), SqlValue::toWholeNumber(persons.value(1))};
        if (!persons.value(1).isNull() && !m_byNo.contains(p.no))
            m_byNo.insert(p.no, p);
        const qint64 card = SqlValue::toWholeNumber(persons.value(2));
        if (card >= 1 && !m_byCard.contains(card))
            m_byCard.insert(card, p);
    }
    const QString cardField = source == Source::Terminal ? QStringLiteral("IDD") : QStringLiteral("CihazKartNo");
    QSqlQuery leave = db.exec(QStringLiteral("SELECT \"No\", \"%1\" FROM ").arg(cardField)
                              + Database::qualified(Location::Data, QStringLiteral("Izin"))
                              + QStringLiteral(" ORDER BY \"No\""));
    while (leave.next()) {
        const qint64 card = SqlValue::toWholeNumber(leave.value(1));
        if (card >= 1 && !m_leaveByCard.contains(card))
            m_leaveByCard.insert(card, SqlValue::toInt(leave.value(0)));
    }
}

const PunchMatcher::Person *PunchMatcher::findPerson(qint64 card, qint64 enrolment) const
{
    // A card the terminal reports decides alone: no second try by number.
    if (m_source == Source::Terminal && card >= 1) {
        const auto it = m_byCard.constFind(card);
        return it == m_byCard.cend() ? nullptr : &*it;
    }
    const auto it = m_byNo.constFind(enrolment);
    return it == m_byNo.cend() ? nullptr : &*it;
}

int PunchMatcher::leaveTypeOf(qint64 card, qint64 enrolment) const
{
    const qint64 key = m_source == Source::Terminal ? card : enrolment;
    if (key < 1)
        return -1;
    return m_leaveByCard.value(key, -1);
}

bool PunchMatcher::insertMovement(const Person &person, Moment time, qint64 device, int leaveCode)
{
    m_insert.bindDouble(0, double(person.recordKey));
    m_insert.bindDateTime(1, time);
    m_insert.bindInt(2, m_source == Source::Terminal ? device : 0);
    m_insert.bindInt(3, leaveCode);
    // A punch already stored (same person and moment) is refused by the key.
    return m_insert.tryRun();
}

PunchMatcher::Result PunchMatcher::matchPunchToPerson(qint64 card, qint64 enrolment, Moment punchTime, qint64 device)
{
    Result result;
    if (const Person *person = findPerson(card, enrolment)) {
        result.matched = true;
        result.person = person->no;
        const int code =
            m_carriedLeaveCode != 0 && LeaveCardStillApplies(m_leaveCardTime, punchTime) ? m_carriedLeaveCode : 0;
        m_carriedLeaveCode = 0;
        result.stored = insertMovement(*person, punchTime, device, code);
        result.leaveCode = result.stored ? code : 0;
        return result;
    }
    const int leaveType = leaveTypeOf(card, enrolment);
    if (leaveType >= 0) {
        result.leaveCard = true;
        m_carriedLeaveCode = leaveType;
        m_leaveCardTime = punchTime;
    }
    return result;
}
