#include "store/StagedTable.h"

#include "store/Database.h"

#include <QStringList>

namespace {
const QString TempSchema = QStringLiteral("temp");

QString columnList(const TableSchema &schema)
{
    QStringList names;
    for (const FieldDef &f : schema.allFields())
        names.append(quoteIdentifier(f.name));
    return names.join(QStringLiteral(", "));
}
} // namespace

StagedTable::StagedTable(Database &db, const QString &target, const TableSchema &schema)
    : m_db(db)
    , m_target(target)
    , m_name(QStringLiteral("Hazirlanan_") + target)
    , m_schema(schema)
{
    QStringList columns;
    for (const FieldDef &f : m_schema.allFields())
        columns.append(quoteIdentifier(f.name) + QLatin1Char(' ')
                       + (f.type == FieldType::AutoInc ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT") : f.sqlType()));
    m_db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(qualifiedName()));
    m_db.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(qualifiedName(), columns.join(QStringLiteral(", "))));
}

StagedTable::~StagedTable()
{
    try {
        m_db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(qualifiedName()));
    } catch (...) {
        // The connection drops its temporary tables when it closes anyway.
    }
}

QString StagedTable::qualifiedName() const
{
    return TempSchema + QLatin1Char('.') + quoteIdentifier(m_name);
}

void StagedTable::publish()
{
    // The indexes are built once over all rows, which is quicker than
    // keeping them up to date row by row.
    TableSchema bare = m_schema;
    bare.indexes.clear();
    m_db.deleteTable(Location::Data, m_target);
    m_db.createTable(Location::Data, m_target, bare);
    const QString columns = columnList(m_schema);
    m_db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 ORDER BY 1")
                  .arg(Database::qualified(Location::Data, m_target), columns, qualifiedName()));
    m_db.ensureIndexes(Location::Data, m_target, m_schema);
}
