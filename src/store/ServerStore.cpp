/*
 * Server-side helpers of the table store: telling a PostgreSQL connection apart, preparing the
 * server database, choosing column types and realigning identity sequences. ensureSchemas returns
 * at once when both schemas and secondsof exist. Otherwise it creates everything in one
 * transaction under an advisory lock, with statements that succeed when the objects already exist.
 * sqlType and resyncAutoIncrement keep the local behaviour when the store is not a server.
 */
#include "store/ServerStore.h"

#include "store/Database.h"
#include "store/ServerSql.h"

#include <QSqlDriver>

namespace ServerStore {

bool isServer(const Database &db)
{
    return isServer(db.connection().driver());
}

bool isServer(const QSqlDriver *driver)
{
    // A null driver counts as not a server.
    return driver && driver->dbmsType() == QSqlDriver::PostgreSQL;
}

void ensureSchemas(Database &db)
{
    const QString root = Database::RootSchema;
    // Everything below commits together, so these two probes stand for the whole setup.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname IN ('main', '%1')").arg(root)).toInt() == 2
        && db.scalar(QStringLiteral("SELECT count(*) FROM pg_proc WHERE proname = 'secondsof'")).toInt() > 0)
        return;
    // Two workstations starting at once: the second waits for the first.
    Transaction transaction(db);
    // The lock is held until commit; a second caller waits here, then finds each object already
    // made.
    db.exec(QStringLiteral("SELECT pg_advisory_xact_lock(7651001)"));
    db.exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS main"));
    db.exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(root));
    // Without OR REPLACE, the collation is created only when no nocase exists; ICU level 2
    // compares ignoring case.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM pg_collation WHERE collname = 'nocase'")).toInt() == 0)
        db.exec(QStringLiteral("CREATE COLLATION public.nocase (provider = icu, locale = 'und-u-ks-level2', "
                               "deterministic = false)"));
    // Upper case under Turkish ICU rules, so 'i' gives 'İ'.
    db.exec(QStringLiteral("CREATE OR REPLACE FUNCTION public.trupper(t text) RETURNS text LANGUAGE sql IMMUTABLE "
                           "AS $$SELECT upper(t COLLATE \"tr-x-icu\")$$"));
    // group_concat(x), as the local files have it: the values joined by commas.
    db.exec(QStringLiteral("CREATE OR REPLACE FUNCTION public.group_concat_step(acc text, v anyelement) RETURNS text "
                           "LANGUAGE sql IMMUTABLE AS $$SELECT CASE WHEN v IS NULL THEN acc WHEN acc IS NULL "
                           "THEN CAST(v AS text) ELSE acc || ',' || CAST(v AS text) END$$"));
    // The step skips NULLs: 1, NULL, 3 gives '1,3', and an all-NULL group gives NULL.
    db.exec(QStringLiteral("CREATE OR REPLACE AGGREGATE public.group_concat(anyelement) "
                           "(SFUNC = public.group_concat_step, STYPE = text)"));
    // nullif turns an empty text into NULL rather than a failed cast.
    db.exec(QStringLiteral("CREATE OR REPLACE FUNCTION public.secondsof(t text) RETURNS bigint LANGUAGE sql IMMUTABLE "
                           "AS $$SELECT CAST(extract(epoch FROM CAST(nullif(t, '') AS timestamp)) AS bigint)$$"));
    transaction.commit();
}

QString sqlType(const FieldDef &field, bool server)
{
    if (!server)
        return field.sqlType();
    switch (field.type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::AutoInc:
    case FieldType::Boolean:
    // Booleans and currency also become BIGINT; any type not listed becomes TEXT.
    case FieldType::Currency: return QStringLiteral("BIGINT");
    case FieldType::Float: return QStringLiteral("DOUBLE PRECISION");
    default: return QStringLiteral("TEXT");
    }
}

void resyncAutoIncrement(Database &db, Location location, const QString &table)
{
    if (!isServer(db))
        return;
    const QString schema = location == Location::Root ? Database::RootSchema : QStringLiteral("main");
    const QString folded = ServerSql::foldIdentifier(table);
    QSqlQuery q = db.exec(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = ? "
                                         "AND table_name = ? AND is_identity = 'YES'"),
                          {schema, folded});
    if (!q.next())
        return;
    const QString column = q.value(0).toString();
    // With false, the next value is exactly max+1: ids up to 41 give 42 next, and an empty table
    // restarts at 1.
    db.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), coalesce((SELECT max(%1) FROM %2), 0) + 1, false)")
                .arg(quoteIdentifier(column), Database::qualified(location, table)),
            {QString(schema + QLatin1Char('.') + quoteIdentifier(folded)), column});
}

} // namespace ServerStore
