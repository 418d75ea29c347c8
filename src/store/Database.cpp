/*
 * Owns one named Qt SQL connection, either to a local SQLite data file with the root file attached
 * as RootSchema, or to a PostgreSQL server when the root file names one. All SQL passes through
 * exec, prepare/execPrepared or scalar. On the server these translate the text and turn booleans
 * into integers, and any failure becomes a VeskError. Transactions, table creation, copying and
 * listing are built on those calls. Location::Data maps to schema main and Location::Root to
 * RootSchema, so qualified names have the same form on both engines.
 */
#include "store/Database.h"

#include "common/MomentText.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "store/ServerAddress.h"
#include "store/ServerSql.h"
#include "store/ServerStore.h"
#include "store/TableCatalogue.h"

#include <QAtomicInt>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

#include <sqlite3.h>

namespace {
// The atomic counter gives every Database its own connection name ("vesk-0", "vesk-1", …), even
// when several are built on different threads.
QAtomicInt g_connectionCounter;

// TRUPPER(x): Turkish upper-casing inside queries, so searches compare the
// way the user reads the names (SQLite's upper() knows only ASCII).
void turkishUpper(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    // A wrong argument count or a NULL argument gives NULL, as SQL's own upper() does for NULL.
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const QByteArray upper = TurkishLocale::toUpper(QString::fromUtf8(text)).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because upper is destroyed when the function
    // returns.
    sqlite3_result_text(context, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

// SECONDSOF(x): the seconds since 1970 of a stored date or date-time text
// (NULL when empty or not one), for durations in queries on both engines.
void secondsOf(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    // The byte length is passed, so parsing does not depend on a terminating zero.
    const Moment m = MomentText::parse(text, sqlite3_value_bytes(argv[0]));
    if (m.isEmpty()) {
        sqlite3_result_null(context);
        return;
    }
    // Moment seconds count from 1899-12-30, so for 1970-01-02 00:00 (day 25570) the result is
    // 25570 days minus 25569 days, that is, one day's SecondsPerDay.
    constexpr std::int64_t unixEpochDay = 25569; // 1970-01-01 counted from 1899-12-30
    sqlite3_result_int64(context, m.seconds() - unixEpochDay * Moment::SecondsPerDay);
}

bool matchesPattern(const QString &name, const QString &pattern)
{
    if (name.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar p = pattern.at(i);
        if (p != QLatin1Char('?') && p.toCaseFolded() != name.at(i).toCaseFolded())
            return false;
    }
    return true;
}

QString schemaOf(Location location)
{
    return location == Location::Root ? Database::RootSchema : QStringLiteral("main");
}
// The 10000 ms busy timeout lets a statement wait up to ten seconds for another writer's lock
// before it fails.
QSqlDatabase openLocal(const QString &connectionName, const QString &dataFile)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(dataFile);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open()) {
        const QString message = db.lastError().text();
        // The handle is dropped before removeDatabase, because Qt removes a connection cleanly
        // only when no QSqlDatabase still refers to it.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw VeskError(QStringLiteral("Veri dosyası açılamadı: %1 (%2). Klasörün var ve yazılabilir olduğunu denetleyin.")
                            .arg(dataFile, message));
    }
    return db;
}

QSqlDatabase openServer(const QString &connectionName, const ServerAddress &address)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    // The handle is invalid when the QPSQL driver plugin cannot be loaded.
    if (!db.isValid()) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw VeskError(QStringLiteral("PostgreSQL sürücüsü bulunamadı. libqt6sql6-psql paketini kurun."));
    }
    db.setHostName(address.host);
    db.setPort(address.port);
    db.setDatabaseName(address.database);
    // An empty user is left unset so that the driver's default user applies.
    if (!address.user.isEmpty())
        db.setUserName(address.user);
    db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=vesk"));
    if (!db.open()) {
        // The server's own message is preferred, and the driver's generic text is used only when
        // the server gave none.
        const QString message = db.lastError().databaseText().isEmpty() ? db.lastError().text()
                                                                         : db.lastError().databaseText();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw VeskError(QStringLiteral("Sunucuya bağlanılamadı: %1 (%2). Sunucu adresini, ağı ve parolayı "
                                       "(~/.pgpass ya da PGPASSWORD) denetleyin.")
                            .arg(address.toString(), message.trimmed()));
    }
    return db;
}
} // namespace

Database::Database(const QString &dataFile, const QString &rootFile)
    : m_connectionName(QStringLiteral("vesk-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1)))
    , m_dataFile(dataFile)
    , m_rootFile(rootFile)
{
    const ServerAddress server = ServerAddress::forRootFile(rootFile);
    // An empty server address from the root file means a local SQLite data file.
    QSqlDatabase db = server.isEmpty() ? openLocal(m_connectionName, dataFile) : openServer(m_connectionName, server);
    // A constructor that throws never runs the destructor, so this block closes and unregisters
    // the connection itself before rethrowing.
    try {
        if (server.isEmpty()) {
            exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
            // On SQLite the root file is attached under RootSchema, so one connection reaches both
            // files and one transaction can span them.
            exec(QStringLiteral("ATTACH DATABASE ? AS ") + RootSchema, {rootFile});
            exec(QStringLiteral("PRAGMA main.synchronous = FULL"));
            exec(QStringLiteral("PRAGMA %1.synchronous = FULL").arg(RootSchema));
            registerFunctions();
        } else {
            exec(QStringLiteral("SET client_min_messages TO warning"));
            // search_path lets unqualified table names resolve first in main and then in the root
            // schema, as attached SQLite schemas do.
            ServerStore::ensureSchemas(*this);
            exec(QStringLiteral("SET search_path TO main, %1, public").arg(RootSchema));
        }
    } catch (...) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        throw;
    }
}

Database::~Database()
{
    {
        // The inner scope destroys this QSqlDatabase copy before removeDatabase runs, as Qt
        // requires.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

void Database::setJournalMode(JournalMode mode)
{
    if (ServerStore::isServer(*this))
        return; // the server keeps its own log
    const QString wanted = mode == JournalMode::WriteAheadLog ? QStringLiteral("wal") : QStringLiteral("delete");
    // Each file is switched separately, and one already in the wanted mode is skipped.
    for (const Location location : {Location::Data, Location::Root}) {
        if (journalMode(location) == mode)
            continue;
        const QString file = location == Location::Root ? m_rootFile : m_dataFile;
        QString got;
        try {
            got = scalar(QStringLiteral("PRAGMA %1.journal_mode = %2").arg(schemaOf(location), wanted)).toString().toLower();
        } catch (const VeskError &e) {
            got = e.message();
        }
        if (got != wanted)
            throw VeskError(QStringLiteral("%1 dosyasının günlük kipi değiştirilemedi (%2). Dosyayı kullanan başka "
                                           "programlar varsa kapatıp yeniden deneyin; dosya bir ağ paylaşımındaysa "
                                           "VelmoraVESK.ini dosyasında [Options] WalGunlugu=0 yazın.")
                                .arg(file, got));
    }
}

JournalMode Database::journalMode(Location location)
{
    if (ServerStore::isServer(*this))
        return JournalMode::WriteAheadLog;
    return scalar(QStringLiteral("PRAGMA %1.journal_mode").arg(schemaOf(location))).toString().toLower()
            == QLatin1String("wal")
        ? JournalMode::WriteAheadLog
        : JournalMode::Rollback;
}

void Database::relaxSync(Location location)
{
    if (ServerStore::isServer(*this)) {
        exec(QStringLiteral("SET synchronous_commit TO off"));
        return;
    }
    // NORMAL applies only to the given schema, so relaxing one file leaves the other at the FULL
    // level set on opening.
    exec(QStringLiteral("PRAGMA %1.synchronous = NORMAL").arg(schemaOf(location)));
}

void Database::syncLogs()
{
    if (ServerStore::isServer(*this))
        return;
    // A passive checkpoint copies what it can from the log without waiting for readers or writers.
    exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}

QSqlDatabase Database::connection() const
{
    // false keeps Qt from reopening a closed connection.
    return QSqlDatabase::database(m_connectionName, false);
}

void Database::registerFunctions()
{
    const QVariant handle = connection().driver()->handle();
    // Functions are registered only when the driver's handle is a sqlite3 pointer, and nothing
    // happens on any other driver. SQLITE_DETERMINISTIC tells SQLite that equal input always gives
    // equal output.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        sqlite3 *raw = *static_cast<sqlite3 *const *>(handle.data());
        if (raw) {
            sqlite3_create_function_v2(raw, "TRUPPER", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                       &turkishUpper, nullptr, nullptr, nullptr);
            sqlite3_create_function_v2(raw, "SECONDSOF", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &secondsOf,
                                       nullptr, nullptr, nullptr);
        }
    }
}

void Database::fail(const QSqlQuery &query, const QString &sql) const
{
    QString message = query.lastError().databaseText();
    if (message.isEmpty())
        message = query.lastError().text();
    // The database's own text is preferred, then the driver's, and only when both are empty does
    // the message quote the failing SQL.
    throw VeskError(message.isEmpty() ? QStringLiteral("Veritabanı hatası: ") + sql : message);
}

namespace {
// The server's integer columns take no true/false.
QVariant serverValue(const QVariant &value)
{
    // On the server true is bound as 1 and false as 0, and every other value passes unchanged.
    return value.typeId() == QMetaType::Bool ? QVariant(value.toBool() ? 1 : 0) : value;
}
} // namespace

QSqlQuery Database::exec(const QString &sql, const QVariantList &bindings)
{
    QSqlQuery query(connection());
    const bool server = ServerStore::isServer(*this);
    // The SQL is translated for the server, but errors still quote the caller's text.
    const QString text = server ? ServerSql::translate(sql) : sql;
    // The server prepares only queries and row changes: a statement without
    // values (table creation, transactions) goes as it is.
    if (server && bindings.isEmpty()) {
        if (!query.exec(text))
            fail(query, sql);
        return query;
    }
    if (!query.prepare(text))
        fail(query, sql);
    // Values are bound by position, so bindings must follow the order of the '?' marks.
    for (qsizetype i = 0; i < bindings.size(); ++i)
        query.bindValue(int(i), server ? serverValue(bindings.at(i)) : bindings.at(i));
    if (!query.exec())
        fail(query, sql);
    return query;
}

// Returns an unexecuted statement for repeated use: the caller binds values and runs it with
// execPrepared.
QSqlQuery Database::prepare(const QString &sql)
{
    QSqlQuery query(connection());
    if (!query.prepare(ServerStore::isServer(*this) ? ServerSql::translate(sql) : sql))
        fail(query, sql);
    return query;
}

void Database::execPrepared(QSqlQuery &query)
{
    // Booleans are rebound just before running, because the caller may have bound them after
    // prepare.
    if (ServerStore::isServer(query.driver())) {
        const QVariantList values = query.boundValues();
        for (qsizetype i = 0; i < values.size(); ++i)
            if (values.at(i).typeId() == QMetaType::Bool)
                query.bindValue(int(i), serverValue(values.at(i)));
    }
    if (!query.exec()) {
        QString message = query.lastError().databaseText();
        throw VeskError(message.isEmpty() ? query.lastError().text() : message);
    }
}

QVariant Database::scalar(const QString &sql, const QVariantList &bindings)
{
    QSqlQuery q = exec(sql, bindings);
    // Returns the first column of the first row, or an invalid QVariant when there is no row.
    return q.next() ? q.value(0) : QVariant();
}

// Nested transactions become savepoints, so an operation that keeps its own
// work atomic can also run inside a caller's transaction.
void Database::begin()
{
    // Only the outermost begin starts a real transaction; IMMEDIATE takes SQLite's write lock at
    // once. Nested calls open savepoints named by depth: begin, begin gives BEGIN IMMEDIATE then
    // SAVEPOINT sp1 with m_depth 2, and two commits give RELEASE sp1 then COMMIT.
    if (m_depth == 0)
        exec(ServerStore::isServer(*this) ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    else
        exec(QStringLiteral("SAVEPOINT sp%1").arg(m_depth));
    ++m_depth;
}

void Database::commit()
{
    // A commit or rollback without a matching begin does nothing.
    if (m_depth <= 0)
        return;
    --m_depth;
    if (m_depth == 0)
        exec(QStringLiteral("COMMIT"));
    else
        exec(QStringLiteral("RELEASE sp%1").arg(m_depth));
}

void Database::rollback()
{
    if (m_depth <= 0)
        return;
    --m_depth;
    if (m_depth == 0) {
        exec(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the inner work but leaves the savepoint open, so RELEASE closes it
        // and the names stay in step with m_depth.
        exec(QStringLiteral("ROLLBACK TO sp%1").arg(m_depth));
        exec(QStringLiteral("RELEASE sp%1").arg(m_depth));
    }
}

QString Database::qualified(Location location, const QString &table)
{
    // The location's schema name, a dot, then the quoted table name, such as main followed by the
    // quoted "Kayitlar".
    return schemaOf(location) + QLatin1Char('.') + quoteIdentifier(table);
}

QString Database::indexName(const QString &table, const QString &index)
{
    // Joined as one name, which callers quote whole, so index names of different tables do not
    // clash.
    return table + QLatin1Char('.') + index;
}

bool Database::tableExists(Location location, const QString &table)
{
    if (ServerStore::isServer(*this))
        return scalar(QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = ? AND tablename = ?"),
                      {schemaOf(location), ServerSql::foldIdentifier(table)})
                   .toInt()
            > 0;
    const QString sql = QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND name = ? "
                                       "COLLATE NOCASE")
                            .arg(schemaOf(location));
    return scalar(sql, {table}).toInt() > 0;
}

QStringList Database::fieldNames(Location location, const QString &table)
{
    QStringList names;
    if (ServerStore::isServer(*this)) {
        QSqlQuery q = exec(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = ? "
                                          "AND table_name = ? ORDER BY ordinal_position"),
                           {schemaOf(location), ServerSql::foldIdentifier(table)});
        // Folded names read as the layout declares them.
        const TableSchema *schema = TableCatalogue::schemaForName(table);
        while (q.next()) {
            const QString name = q.value(0).toString();
            const FieldDef *declared = schema ? schema->field(name) : nullptr;
            names.append(declared ? declared->name : name);
        }
        return names;
    }
    QSqlQuery q = exec(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schemaOf(location), quoteIdentifier(table)));
    // table_info's second column (index 1) holds the column name.
    while (q.next())
        names.append(q.value(1).toString());
    return names;
}

void Database::createTable(Location location, const QString &table, const TableSchema &schema)
{
    const QList<FieldDef> fields = schema.allFields();
    QStringList columns;
    bool keyInline = false;
    for (const FieldDef &field : fields) {
        QString column = quoteIdentifier(field.name) + QLatin1Char(' ') + ServerStore::sqlType(field, ServerStore::isServer(*this));
        // An auto-increment field carries the key; a composite key that
        // contains it is unique through it alone.
        if (field.type == FieldType::AutoInc) {
            column = quoteIdentifier(field.name)
                + (ServerStore::isServer(*this) ? QStringLiteral(" BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                              : QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT"));
            keyInline = true;
        }
        columns.append(column);
    }
    // A separate PRIMARY KEY clause is added only when no AutoInc column already carries the key.
    if (!keyInline && !schema.primaryKey.isEmpty()) {
        QStringList keyFields;
        for (const QString &k : schema.primaryKey)
            keyFields.append(quoteIdentifier(k));
        columns.append(QStringLiteral("PRIMARY KEY (%1)").arg(keyFields.join(QStringLiteral(", "))));
    }
    exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(qualified(location, table), columns.join(QStringLiteral(", "))));
    ensureIndexes(location, table, schema);
}

bool Database::addMissingField(Location location, const QString &table, const FieldDef &field)
{
    // The existing-column check ignores case. The return is false when the column is present and
    // true when it was added.
    for (const QString &existing : fieldNames(location, table))
        if (existing.compare(field.name, Qt::CaseInsensitive) == 0)
            return false;
    exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
             .arg(qualified(location, table), quoteIdentifier(field.name), ServerStore::sqlType(field, ServerStore::isServer(*this))));
    return true;
}

void Database::ensureIndexes(Location location, const QString &table, const TableSchema &schema)
{
    for (const IndexDef &index : schema.indexes) {
        QStringList fields;
        for (const QString &name : index.fields) {
            // The server's collations apply to text only.
            const FieldDef *field = schema.field(name);
            // On SQLite every index column gets NOCASE when asked. On the server only fields
            // declared as TEXT, or fields missing from the layout, get it.
            const bool text = !ServerStore::isServer(*this) || !field
                || ServerStore::sqlType(*field, true) == QLatin1String("TEXT");
            fields.append(quoteIdentifier(name)
                          + (index.caseInsensitive && text ? QStringLiteral(" COLLATE NOCASE") : QString()));
        }
        const QString unique = index.unique ? QStringLiteral("UNIQUE ") : QString();
        const QString name = quoteIdentifier(indexName(table, index.name));
        // The server puts an index in its table's schema.
        if (ServerStore::isServer(*this))
            exec(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                     .arg(unique, name, qualified(location, table), fields.join(QStringLiteral(", "))));
        else
            exec(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2.%3 ON %4 (%5)")
                     .arg(unique, schemaOf(location), name, quoteIdentifier(table),
                          fields.join(QStringLiteral(", "))));
    }
}

void Database::deleteTable(Location location, const QString &table)
{
    exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(qualified(location, table)));
}

void Database::emptyTable(Location location, const QString &table)
{
    if (ServerStore::isServer(*this)) {
        // DELETE, not TRUNCATE: a table's guards see every row that goes.
        exec(QStringLiteral("DELETE FROM %1").arg(qualified(location, table)));
        ServerStore::resyncAutoIncrement(*this, location, table);
        return;
    }
    exec(QStringLiteral("DELETE FROM %1").arg(qualified(location, table)));
    // sqlite_sequence exists only once an AUTOINCREMENT table has been created. Removing the
    // table's entry there makes numbering start again from 1.
    if (scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE name = 'sqlite_sequence'")
                   .arg(schemaOf(location)))
            .toInt()
        > 0)
        exec(QStringLiteral("DELETE FROM %1.sqlite_sequence WHERE name = ? COLLATE NOCASE").arg(schemaOf(location)),
             {table});
}

namespace {
// Keeps the columns of to, in to's order and spelling, that also appear in from regardless of
// case: from ["a","B"] and to ["b","c"] give just "b", quoted.
QString commonColumns(const QStringList &from, const QStringList &to)
{
    QStringList common;
    for (const QString &name : to)
        for (const QString &candidate : from)
            if (candidate.compare(name, Qt::CaseInsensitive) == 0) {
                common.append(quoteIdentifier(name));
                break;
            }
    return common.join(QStringLiteral(", "));
}
} // namespace

int Database::copyRows(Location fromLocation, const QString &from, Location toLocation, const QString &to)
{
    const QString columns = commonColumns(fieldNames(fromLocation, from), fieldNames(toLocation, to));
    // Only the columns both tables share are copied, so extra columns on either side are skipped
    // rather than failing.
    QSqlQuery q = exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                           .arg(qualified(toLocation, to), columns, qualified(fromLocation, from)));
    const int rows = q.numRowsAffected();
    // After the insert the auto-increment state is resynced, so later generated keys follow the
    // copied ones.
    ServerStore::resyncAutoIncrement(*this, toLocation, to);
    return rows;
}

int Database::mergeRows(Location fromLocation, const QString &from, Location toLocation, const QString &to,
                        const QStringList &primaryKey)
{
    const QString columns = commonColumns(fieldNames(fromLocation, from), fieldNames(toLocation, to));
    QStringList match;
    for (const QString &k : primaryKey)
        match.append(QStringLiteral("s.%1 = %2.%1").arg(quoteIdentifier(k), qualified(toLocation, to)));
    // The delete and the insert run as one unit, as a savepoint when the caller already holds a
    // transaction.
    Transaction tx(*this);
    // Target rows whose key matches a source row are deleted first, so the insert replaces them
    // with the source's version.
    exec(QStringLiteral("DELETE FROM %1 WHERE EXISTS (SELECT 1 FROM %2 s WHERE %3)")
             .arg(qualified(toLocation, to), qualified(fromLocation, from), match.join(QStringLiteral(" AND "))));
    QSqlQuery q = exec(QStringLiteral("INSERT OR IGNORE INTO %1 (%2) SELECT %2 FROM %3")
                           .arg(qualified(toLocation, to), columns, qualified(fromLocation, from)));
    // The returned count is the number of rows inserted, replaced ones included.
    const int rows = q.numRowsAffected();
    ServerStore::resyncAutoIncrement(*this, toLocation, to);
    tx.commit();
    return rows;
}

QStringList Database::allTables(Location location)
{
    if (ServerStore::isServer(*this)) {
        QSqlQuery q = exec(QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = ? ORDER BY tablename"),
                           {schemaOf(location)});
        QStringList names;
        while (q.next())
            names.append(q.value(0).toString());
        return names;
    }
    // ESCAPE '!' makes the '_' literal, so only names starting with "sqlite_", SQLite's internal
    // tables, are left out.
    QSqlQuery q = exec(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' "
                                      "ESCAPE '!' ORDER BY name")
                           .arg(schemaOf(location)));
    QStringList names;
    while (q.next())
        names.append(q.value(0).toString());
    return names;
}

QStringList Database::listTables(Location location, const QString &pattern)
{
    QString p = pattern;
    if (p.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
        p.chop(3);
    QSqlQuery q = ServerStore::isServer(*this)
        ? exec(QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = ? ORDER BY tablename"), {schemaOf(location)})
        : exec(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY name").arg(schemaOf(location)));
    QStringList names;
    while (q.next()) {
        QString name = q.value(0).toString();
        if (!matchesPattern(name, p))
            continue;
        // The server folds names: the pattern's fixed letters give them back their case.
        if (ServerStore::isServer(*this))
            for (qsizetype i = 0; i < p.size(); ++i)
                if (p.at(i) != QLatin1Char('?'))
                    name[i] = p.at(i);
        names.append(name);
    }
    return names;
}
