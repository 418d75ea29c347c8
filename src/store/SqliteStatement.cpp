#include "store/SqliteStatement.h"

#include "common/VeskError.h"
#include "store/Database.h"
#include "common/MomentText.h"

#include <QSqlDriver>

#include <sqlite3.h>

SqliteStatement::SqliteStatement(Database &db, const QString &sql)
{
    const QVariant handle = db.connection().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw VeskError(QStringLiteral("Veritabanı bağlantısı SQLite değil."));
    m_db = *static_cast<sqlite3 *const *>(handle.data());
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &m_statement, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(m_statement);
        throw VeskError(message);
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteStatement::fail() const
{
    throw VeskError(QString::fromUtf8(sqlite3_errmsg(m_db)));
}

void SqliteStatement::bindInt(int index, std::int64_t value)
{
    sqlite3_bind_int64(m_statement, index + 1, value);
}

void SqliteStatement::bindDouble(int index, double value)
{
    sqlite3_bind_double(m_statement, index + 1, value);
}

void SqliteStatement::bindText(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_text(m_statement, index + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bindDateTime(int index, Moment value)
{
    char buffer[20];
    const int n = MomentText::formatDateTime(value, buffer);
    if (n == 0)
        sqlite3_bind_null(m_statement, index + 1);
    else
        sqlite3_bind_text(m_statement, index + 1, buffer, n, SQLITE_TRANSIENT);
}

void SqliteStatement::bindNull(int index)
{
    sqlite3_bind_null(m_statement, index + 1);
}

int SqliteStatement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_statement);
}

bool SqliteStatement::next()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    reset();
    if (rc != SQLITE_DONE)
        fail();
    return false;
}

void SqliteStatement::run()
{
    const int rc = sqlite3_step(m_statement);
    reset();
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        fail();
}

bool SqliteStatement::tryRun()
{
    const int rc = sqlite3_step(m_statement);
    reset();
    if (rc == SQLITE_DONE || rc == SQLITE_ROW)
        return true;
    if ((rc & 0xff) == SQLITE_CONSTRAINT)
        return false;
    fail();
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

std::int64_t SqliteStatement::integer(int column) const
{
    // Whole numbers stored in float columns (`NO`, `KAYITNO`) read the same.
    if (sqlite3_column_type(m_statement, column) == SQLITE_FLOAT)
        return std::int64_t(sqlite3_column_double(m_statement, column));
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

QString SqliteStatement::text(int column) const
{
    const auto *s = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return s ? QString::fromUtf8(s, sqlite3_column_bytes(m_statement, column)) : QString();
}

Moment SqliteStatement::moment(int column) const
{
    const auto *s = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return s ? MomentText::parse(s, sqlite3_column_bytes(m_statement, column)) : Moment();
}
