#pragma once

#include "store/TableSchema.h"

#include <QString>

class Database;

// A table filled where no other connection can see it (the connection's
// temporary schema, gone with the connection) and then put in place of its
// target in one step: readers of the target see either all of its old rows
// or all of the new ones, never a part. A killed process leaves nothing
// behind.
class StagedTable
{
public:
    // Creates the staged table empty, with the target's fields.
    StagedTable(Database &db, const QString &target, const TableSchema &schema);
    // Drops the staged table when it is still there.
    ~StagedTable();
    StagedTable(const StagedTable &) = delete;
    StagedTable &operator=(const StagedTable &) = delete;

    // "temp"."…": where the rows are appended.
    QString qualifiedName() const;

    // Replaces the target (data location) by the staged rows: delete,
    // create, copy, then the indexes. Runs inside the caller's transaction,
    // so several staged tables go in together.
    void publish();

private:
    Database &m_db;
    QString m_target;
    QString m_name;
    TableSchema m_schema;
};
