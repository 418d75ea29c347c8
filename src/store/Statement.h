#pragma once

#include "common/Moment.h"
#include "common/Money.h"

#include <QString>

#include <cstdint>
#include <memory>

class Database;
class QSqlQuery;
class SqliteStatement;

// One prepared statement for the bulk paths of the computation (reading a
// person's rows, appending results), on either engine: the local files go
// through SQLite's own statements, where Qt's per-value variants would cost
// more than the work; the server through the connection's prepared query.
// Binds and columns count from 0; errors throw VeskError.
class Statement
{
public:
    Statement(Database &db, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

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
    // Like run(), but a row that a table key refuses is reported as false
    // instead of thrown: bulk writers drop duplicates and go on.
    bool tryRun();
    void reset();

    std::int64_t integer(int column) const;
    int toInt(int column) const { return int(integer(column)); }
    double real(int column) const;
    QString text(int column) const;
    Moment moment(int column) const;
    Money money(int column) const { return Money::fromUnits(integer(column)); }

private:
    std::unique_ptr<SqliteStatement> m_local;
    // The server: the statement, and on first use of tryRun() the same
    // insert that skips rows a key refuses.
    Database *m_db = nullptr;
    QString m_sql;
    std::unique_ptr<QSqlQuery> m_server;
    std::unique_ptr<QSqlQuery> m_serverSkipping;
    bool m_active = false;
    int m_parameters = 0;
};
