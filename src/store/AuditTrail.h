#pragma once

#include "store/TableSchema.h"

#include <QDate>
#include <QString>
#include <QSqlDatabase>
#include <QVariantMap>

#include <optional>

class Database;

// One change a person made by hand: which row of which table, the values
// before and after, and the command that made it.
struct AuditChange
{
    enum class Action { Add, Change, Delete };

    QString table;       // as stored, "Kayitlar"
    QString row;         // the row's key as text, "KAYITNO=12 GIRIS=2024-03-04 08:00:00"
    qint64 person = 0;   // the person's record key, 0 for a definition
    QDate day;           // the day the row belongs to, null for a definition
    Action action = Action::Change;
    QVariantMap before;  // the row's columns before (empty for an add)
    QVariantMap after;   // and after (empty for a delete)
    QString command;     // "Hareket düzeltme", "F5 Fazla mesai onayı", "vesk-cli movement add"
};

// The trail of hand changes in the root file. Rows are written inside the
// caller's transaction, so a change that is rolled back leaves no row; the
// table refuses updates and deletes of its own, so no path of the program
// can rewrite what was recorded.
namespace AuditTrail {

QString tableName();
const TableSchema &schema();

// The triggers that refuse changing or deleting trail rows.
void ensureGuards(Database &db);

// The stored texts of a change: the changed columns before and after as
// {"FIELD": value}; only the columns whose values differ are kept for a
// change, and a change of nothing gives nothing.
struct Values
{
    QString before;
    QString after;
};
std::optional<Values> values(const AuditChange &change);
// "INSERT INTO kok.DegGecmis (…) VALUES (?, …)" in the column order of a row.
QString insertSql();

// Appends one row for the change; nothing is written when no column changed.
// (Many rows at once: AuditTrailWriter.)
void record(Database &db, const AuditChange &change);
// The same on a raw connection of the program (the root file attached).
void record(QSqlDatabase connection, const AuditChange &change);

// "NO=3 AD=Gece": a row's key columns as text.
QString keyText(const QVariantMap &key);

// Who is at the keyboard: the log-in user when log-in is on, else the
// operating-system user; and the workstation's name.
void setLogInUser(const QString &user);
QString user();
QString workstation();

QString actionText(AuditChange::Action action);

} // namespace AuditTrail
