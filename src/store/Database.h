#pragma once

#include "store/TableSchema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

// How a table file keeps its journal. The write-ahead log lets readers go
// on while a writer works and costs one sync per commit; a folder on a file
// share needs the rollback journal, since the log's index cannot be shared
// over a network.
enum class JournalMode { WriteAheadLog, Rollback };

// One connection to the program's tables: the data location (main) with the
// root location attached as "kok". A connection belongs to the thread that
// opened it; work on another thread opens its own. Every commit is synced in
// full, so a committed row survives a power cut. A transaction that writes
// only one of the two files syncs only that file. Every failure throws
// VeskError carrying the engine's message.
//
// With the write-ahead log, a transaction that writes both files is atomic in
// each file but not across them: keep such work to one file per transaction.
class Database
{
public:
    static inline const QString RootSchema = QStringLiteral("kok");

    // Creates the files when missing. Throws when a file cannot be opened.
    Database(const QString &dataFile, const QString &rootFile);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const QString &dataFile() const { return m_dataFile; }
    const QString &rootFile() const { return m_rootFile; }
    QSqlDatabase connection() const;

    // Runs one statement with positional ("?") or named (":x") bindings.
    QSqlQuery exec(const QString &sql, const QVariantList &bindings = {});
    // Prepares a statement for repeated use (bulk inserts).
    QSqlQuery prepare(const QString &sql);
    static void execPrepared(QSqlQuery &query);
    // First column of the first row, or an invalid QVariant.
    QVariant scalar(const QString &sql, const QVariantList &bindings = {});

    void begin();
    void commit();
    void rollback();

    // Switches both files to the journal mode; the files keep it for every
    // later connection. Throws when the file system refuses it.
    void setJournalMode(JournalMode mode);
    JournalMode journalMode(Location location);
    // Commits of this connection to the location no longer wait for the disk
    // (still atomic and never corrupt; the last commits may be lost in a power
    // cut). Only for tables whose rows are a log of work stored elsewhere.
    void relaxSync(Location location);
    // Makes every commit so far durable: syncs the write-ahead logs of both
    // files and copies them into the files, without holding up writers.
    void syncLogs();

    // "main"."Personel" / "kok"."cihaz"
    static QString qualified(Location location, const QString &table);

    bool tableExists(Location location, const QString &table);
    QStringList fieldNames(Location location, const QString &table);
    void createTable(Location location, const QString &table, const TableSchema &schema);
    // Appends the field at the end when the table lacks it; true when added.
    bool addMissingField(Location location, const QString &table, const FieldDef &field);
    // Creates every declared secondary index that does not exist yet.
    void ensureIndexes(Location location, const QString &table, const TableSchema &schema);
    void deleteTable(Location location, const QString &table);
    // Removes every row and restarts the auto-increment numbering.
    void emptyTable(Location location, const QString &table);
    // Appends every row of `from` to `to` (fields matched by name, auto-increment
    // values kept). Returns the rows copied.
    int copyRows(Location fromLocation, const QString &from, Location toLocation, const QString &to);
    // Rows of `from` replace rows of `to` with the same primary key; the others
    // are appended; rows that would break another unique key are skipped.
    int mergeRows(Location fromLocation, const QString &from, Location toLocation, const QString &to,
                  const QStringList &primaryKey);
    // Table names matching a pattern of fixed-position "?" characters
    // ("??????Per"), compared case-insensitively, sorted.
    QStringList listTables(Location location, const QString &pattern);
    // Every table of the location, without the engine's own.
    QStringList allTables(Location location);
    // The SQLite name of a declared index: index names are per database there,
    // so they carry their table's name.
    static QString indexName(const QString &table, const QString &index);

private:
    void registerFunctions();
    [[noreturn]] void fail(const QSqlQuery &query, const QString &sql) const;

    QString m_connectionName;
    QString m_dataFile;
    QString m_rootFile;
    int m_depth = 0;
};

// Commits when told, rolls back when it goes out of scope otherwise.
class Transaction
{
public:
    explicit Transaction(Database &db) : m_db(db) { m_db.begin(); }
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_db.rollback();
            } catch (...) {
            }
        }
    }
    void commit()
    {
        m_db.commit();
        m_done = true;
    }

private:
    Database &m_db;
    bool m_done = false;
};
