#pragma once

#include "store/TableSchema.h"

#include <QString>

class Database;

// A work table beside its target in the data location, filled while the
// target keeps its rows, then put in the target's place in one step (drop,
// rename, index): readers of the target see either all of its old rows or
// all of the new ones, never a part. No reader looks at the work table; a
// run killed part-way leaves it behind, and the next one starts by dropping
// it. Only one holder of the target's run lock may use it.
class StagedTable
{
public:
    // Creates the work table empty, with the target's fields.
    StagedTable(Database &db, const QString &target, const TableSchema &schema);
    // Drops the work table when it was not put in place.
    ~StagedTable();
    StagedTable(const StagedTable &) = delete;
    StagedTable &operator=(const StagedTable &) = delete;

    // Where the rows are appended.
    QString qualifiedName() const;

    // Replaces the target by the work table. Runs inside the caller's
    // transaction, so several staged tables go in together.
    void publish();

    // "Hazirlanan_Sonuc" for "Sonuc".
    static QString workName(const QString &target);

private:
    Database &m_db;
    QString m_target;
    QString m_name;
    TableSchema m_schema;
};
