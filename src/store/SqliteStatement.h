#pragma once

#include "common/Moment.h"
#include "common/Money.h"

#include <QString>

#include <cstdint>

class Database;
struct sqlite3;
struct sqlite3_stmt;

// One prepared statement on a Database's own SQLite connection, for the bulk
// paths of the computation (reading a person's rows, appending results)
// where Qt's per-value variants cost more than the work itself. Binds and
// columns count from 0; errors throw VeskError.
class SqliteStatement
{
public:
    SqliteStatement(Database &db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    void bindInt(int index, std::int64_t value);
    void bindDouble(int index, double value);
    void bindText(int index, const QString &value);
    // Stored date-time text; the empty moment binds NULL.
    void bindDateTime(int index, Moment value);
    void bindNull(int index);
    int parameterCount() const;

    // Next result row; false at the end. run() steps a statement that
    // returns no rows. Both leave the statement ready for new bindings
    // once they report the end.
    bool next();
    void run();
    // Like run(), but a row that a table key or check refuses is reported
    // as false instead of thrown: bulk writers drop duplicates and go on.
    bool tryRun();
    void reset();

    std::int64_t integer(int column) const;
    int toInt(int column) const { return int(integer(column)); }
    double real(int column) const;
    QString text(int column) const;
    Moment moment(int column) const;
    Money money(int column) const { return Money::fromUnits(integer(column)); }

private:
    [[noreturn]] void fail() const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
};
