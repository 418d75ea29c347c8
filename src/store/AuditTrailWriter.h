#pragma once

#include "store/AuditTrail.h"
#include "store/Statement.h"

// Many rows of the change trail through one prepared statement, with the
// user and the workstation read once: a bulk operation writes a row per
// person, which would otherwise cost more than the person's own rows.
// Rows go into the caller's transaction like AuditTrail::record's.
class AuditTrailWriter
{
public:
    explicit AuditTrailWriter(Database &db);

    void record(const AuditChange &change);

private:
    Statement m_insert;
    QString m_user;
    QString m_workstation;
};
