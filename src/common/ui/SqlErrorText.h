#pragma once

#include <QString>

class QSqlError;

// What a refused write tells the clerk: the database's constraint failures
// become the Turkish messages the windows use, anything else stays as the
// database put it.
namespace SqlErrorText {

QString forUser(const QSqlError &error);
// The same for the database's own text (SQLite's wording).
QString forUser(const QString &databaseText);

} // namespace SqlErrorText
