/*
 * Records hand changes through the single prepared insert that the constructor builds, with the
 * user and workstation read once and clipped to 40 and 60 characters. Each record call binds
 * eleven positional values in insertSql's column order and then runs the statement.
 */
#include "store/AuditTrailWriter.h"

#include "common/Clock.h"

AuditTrailWriter::AuditTrailWriter(Database &db)
    : m_insert(db, AuditTrail::insertSql())
    , m_user(AuditTrail::user().left(40))
    , m_workstation(AuditTrail::workstation().left(60))
{
}

void AuditTrailWriter::record(const AuditChange &change)
{
    // A change in which no column differs yields nothing, and then no row is written.
    const std::optional<AuditTrail::Values> texts = AuditTrail::values(change);
    if (!texts)
        return;
    m_insert.bindDateTime(0, Clock::system().now());
    m_insert.bindText(1, m_user);
    m_insert.bindText(2, m_workstation);
    m_insert.bindText(3, change.table.left(40));
    m_insert.bindText(4, change.row.left(120));
    m_insert.bindInt(5, change.person);
    // A definition's day is null and is stored as NULL rather than an empty text.
    if (change.day.isValid())
        m_insert.bindText(6, change.day.toString(QStringLiteral("yyyy-MM-dd")));
    else
        m_insert.bindNull(6);
    m_insert.bindText(7, AuditTrail::actionText(change.action));
    m_insert.bindText(8, texts->before);
    m_insert.bindText(9, texts->after);
    m_insert.bindText(10, change.command.left(60));
    m_insert.run();
}
