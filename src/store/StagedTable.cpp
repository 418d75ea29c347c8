#include "store/StagedTable.h"

#include "store/Database.h"

StagedTable::StagedTable(Database &db, const QString &target, const TableSchema &schema)
    : m_db(db)
    , m_target(target)
    , m_name(workName(target))
    , m_schema(schema)
{
    // The indexes are built once over all rows when the table is put in
    // place, which is quicker than keeping them up to date row by row.
    TableSchema bare = m_schema;
    bare.indexes.clear();
    m_db.deleteTable(Location::Data, m_name);
    m_db.createTable(Location::Data, m_name, bare);
}

StagedTable::~StagedTable()
{
    try {
        m_db.deleteTable(Location::Data, m_name);
    } catch (...) {
        // Left for the next run to drop.
    }
}

QString StagedTable::workName(const QString &target)
{
    return QStringLiteral("Hazirlanan_") + target;
}

QString StagedTable::qualifiedName() const
{
    return Database::qualified(Location::Data, m_name);
}

void StagedTable::publish()
{
    m_db.deleteTable(Location::Data, m_target);
    m_db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(qualifiedName(), quoteIdentifier(m_target)));
    m_db.ensureIndexes(Location::Data, m_target, m_schema);
}
