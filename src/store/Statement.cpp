#include "store/Statement.h"

#include "common/MomentText.h"
#include "common/VeskError.h"
#include "store/Database.h"
#include "store/ServerStore.h"
#include "store/SqliteStatement.h"

#include <QSqlQuery>

namespace {
// Positional marks outside quoted text.
int countMarks(const QString &sql)
{
    int marks = 0;
    QChar quote;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('?')) {
            ++marks;
        }
    }
    return marks;
}
} // namespace

Statement::Statement(Database &db, const QString &sql)
{
    if (!ServerStore::isServer(db)) {
        m_local = std::make_unique<SqliteStatement>(db, sql);
        return;
    }
    m_db = &db;
    m_sql = sql;
    m_server = std::make_unique<QSqlQuery>(db.prepare(sql));
    m_server->setForwardOnly(true);
    m_parameters = countMarks(sql);
}

Statement::~Statement() = default;

void Statement::bindInt(int index, std::int64_t value)
{
    if (m_local)
        m_local->bindInt(index, value);
    else
        m_server->bindValue(index, qlonglong(value));
}

void Statement::bindDouble(int index, double value)
{
    if (m_local)
        m_local->bindDouble(index, value);
    else
        m_server->bindValue(index, value);
}

void Statement::bindText(int index, const QString &value)
{
    if (m_local)
        m_local->bindText(index, value);
    else
        m_server->bindValue(index, value.isNull() ? QStringLiteral("") : value);
}

void Statement::bindDateTime(int index, Moment value)
{
    if (m_local) {
        m_local->bindDateTime(index, value);
        return;
    }
    char buffer[20];
    const int n = MomentText::formatDateTime(value, buffer);
    m_server->bindValue(index, n == 0 ? QVariant(QMetaType::fromType<QString>()) : QVariant(QString::fromLatin1(buffer, n)));
}

void Statement::bindNull(int index)
{
    if (m_local)
        m_local->bindNull(index);
    else
        m_server->bindValue(index, QVariant(QMetaType::fromType<QString>()));
}

int Statement::parameterCount() const
{
    return m_local ? m_local->parameterCount() : m_parameters;
}

bool Statement::next()
{
    if (m_local)
        return m_local->next();
    if (!m_active) {
        Database::execPrepared(*m_server);
        m_active = true;
    }
    if (m_server->next())
        return true;
    reset();
    return false;
}

void Statement::run()
{
    if (m_local) {
        m_local->run();
        return;
    }
    try {
        Database::execPrepared(*m_server);
    } catch (...) {
        reset();
        throw;
    }
    reset();
}

bool Statement::tryRun()
{
    if (m_local)
        return m_local->tryRun();
    if (!m_serverSkipping) {
        m_serverSkipping = std::make_unique<QSqlQuery>(m_db->prepare(QStringLiteral("INSERT OR IGNORE") + m_sql.mid(m_sql.indexOf(QStringLiteral("INSERT"), 0, Qt::CaseInsensitive) + 6)));
    }
    const QVariantList values = m_server->boundValues();
    for (qsizetype i = 0; i < values.size(); ++i)
        m_serverSkipping->bindValue(int(i), values.at(i));
    bool stored = false;
    try {
        Database::execPrepared(*m_serverSkipping);
        stored = m_serverSkipping->numRowsAffected() > 0;
    } catch (...) {
        reset();
        throw;
    }
    reset();
    return stored;
}

void Statement::reset()
{
    if (m_local) {
        m_local->reset();
        return;
    }
    m_server->finish();
    m_active = false;
}

std::int64_t Statement::integer(int column) const
{
    if (m_local)
        return m_local->integer(column);
    const QVariant v = m_server->value(column);
    // Whole numbers stored in float columns read the same.
    if (v.typeId() == QMetaType::Double)
        return std::int64_t(v.toDouble());
    return v.toLongLong();
}

double Statement::real(int column) const
{
    return m_local ? m_local->real(column) : m_server->value(column).toDouble();
}

QString Statement::text(int column) const
{
    return m_local ? m_local->text(column) : m_server->value(column).toString();
}

Moment Statement::moment(int column) const
{
    if (m_local)
        return m_local->moment(column);
    const QByteArray utf8 = m_server->value(column).toString().toUtf8();
    return MomentText::parse(utf8.constData(), int(utf8.size()));
}
