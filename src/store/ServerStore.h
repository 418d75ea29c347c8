#pragma once

#include "store/TableSchema.h"

#include <QString>

class Database;

// What the store does differently when a Database's connection is to the
// PostgreSQL server rather than the local files.
class QSqlDriver;

namespace ServerStore {

// True when the connection is to the server.
bool isServer(const Database &db);
// The same for a bare connection's or query's driver (may be null).
bool isServer(const QSqlDriver *driver);
// The site's database gets the schemas main and kok, the NOCASE collation and
// the functions queries of both engines call: TRUPPER(x) (Turkish upper
// case) and SECONDSOF(x) (the seconds since 1970 of a stored date or
// date-time text), and group_concat(x) as SQLite has it. Once, by whichever
// connection comes first.
void ensureSchemas(Database &db);
// The column type of a field: the local files' affinity names, or on the
// server types that keep the same values (64-bit whole numbers, doubles,
// dates and times as their text).
QString sqlType(const FieldDef &field, bool server);
// Rows written with their own numbers leave the server's numbering behind;
// the next new row must get a number above them all. Nothing locally.
void resyncAutoIncrement(Database &db, Location location, const QString &table);

} // namespace ServerStore
