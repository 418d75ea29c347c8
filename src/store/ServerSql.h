#pragma once

#include <QString>

// The program's SQL reads the way SQLite reads it; the server store hands the
// same text to PostgreSQL after this translation:
// - identifiers compare case-insensitively, as SQLite compares them: quoted
//   names are folded to lower case, the way the server folds unquoted ones
//   (tables and columns are created with folded names);
// - LIKE ignores the case of ASCII letters (ILIKE); "==" is "=";
// - INSERT OR IGNORE skips rows that a key refuses (ON CONFLICT DO NOTHING);
// - COLLATE NOCASE after a bound value is dropped (locally it only picks the
//   index; the values so compared are numbers and dates);
// - IFNULL, instr and last_insert_rowid() become their server forms; REAL
//   is a double, as in SQLite.
// NOCASE and TRUPPER exist on the server as a collation and a function of the
// site's database (see Database).
// Text inside string literals is never changed.
namespace ServerSql {
QString translate(const QString &sql);
// ASCII-only lower case, as the server folds unquoted identifiers.
QString foldIdentifier(const QString &name);
} // namespace ServerSql
