#include "store/QuotedTableModel.h"

#include "store/Database.h"
#include "store/TableSchema.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

QString QuotedTableModel::quotedTable() const
{
    // A root table is named through its schema ("kok.cihaz").
    const QString root = Database::RootSchema + QLatin1Char('.');
    if (tableName().startsWith(root, Qt::CaseInsensitive))
        return quoteIdentifier(Database::RootSchema) + QLatin1Char('.') + quoteIdentifier(tableName().mid(root.size()));
    return quoteIdentifier(tableName());
}

QString QuotedTableModel::selectStatement() const
{
    const QSqlRecord fields = record();
    QStringList names;
    for (int i = 0; i < fields.count(); ++i)
        names.append(quoteIdentifier(fields.fieldName(i)));
    if (names.isEmpty())
        return {};
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), quotedTable());
    if (!filter().isEmpty())
        sql += QStringLiteral(" WHERE ") + filter();
    return sql + QLatin1Char(' ') + orderByClause();
}

bool QuotedTableModel::run(const QString &sql, const QVariantList &bindings)
{
    QSqlQuery query(database());
    query.prepare(sql);
    for (const QVariant &v : bindings)
        query.addBindValue(v);
    if (!query.exec()) {
        setLastError(query.lastError());
        return false;
    }
    m_lastInsertId = query.lastInsertId();
    return true;
}

QVariantMap QuotedTableModel::readRow(const QString &where, const QVariantList &bindings)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(quotedTable(), where));
    for (const QVariant &v : bindings)
        query.addBindValue(v);
    QVariantMap row;
    if (query.exec() && query.next()) {
        const QSqlRecord fields = query.record();
        for (int i = 0; i < fields.count(); ++i)
            row.insert(fields.fieldName(i), fields.value(i));
    }
    return row;
}

bool QuotedTableModel::runWithTrail(const QString &sql, const QVariantList &bindings, AuditChange change)
{
    // A savepoint works inside and outside a caller's transaction.
    QSqlQuery savepoint(database());
    if (!savepoint.exec(QStringLiteral("SAVEPOINT denetim"))) {
        setLastError(savepoint.lastError());
        return false;
    }
    bool done = run(sql, bindings);
    if (done) {
        change.table = tableName();
        change.command = m_auditCommand.isEmpty() ? tableName() : m_auditCommand;
        const QVariantMap &values = change.after.isEmpty() ? change.before : change.after;
        change.person = values.value(QStringLiteral("KAYITNO")).toLongLong();
        if (change.person == 0 && change.action == AuditChange::Action::Add && record().contains(QStringLiteral("KAYITNO")))
            change.person = m_lastInsertId.toLongLong();
        try {
            AuditTrail::record(database(), change);
        } catch (const std::exception &) {
            setLastError(QSqlError(QString::fromUtf8("Değişiklik geçmişine yazılamadı."), {}, QSqlError::StatementError));
            done = false;
        }
    }
    QSqlQuery end(database());
    if (!done)
        end.exec(QStringLiteral("ROLLBACK TO denetim"));
    end.exec(QStringLiteral("RELEASE denetim"));
    return done;
}

QString QuotedTableModel::keyText(int row) const
{
    const QSqlRecord key = primaryValues(row);
    QVariantMap values;
    for (int i = 0; i < key.count(); ++i)
        values.insert(key.fieldName(i), key.value(i));
    return AuditTrail::keyText(values);
}

QString QuotedTableModel::whereKey(int row, QVariantList &bindings) const
{
    const QSqlRecord key = primaryValues(row);
    QStringList parts;
    for (int i = 0; i < key.count(); ++i) {
        if (key.isNull(i)) {
            parts.append(quoteIdentifier(key.fieldName(i)) + QStringLiteral(" IS NULL"));
        } else {
            parts.append(quoteIdentifier(key.fieldName(i)) + QStringLiteral(" = ?"));
            bindings.append(key.value(i));
        }
    }
    return parts.join(QStringLiteral(" AND "));
}

bool QuotedTableModel::insertRowIntoTable(const QSqlRecord &values)
{
    QStringList names;
    QStringList marks;
    QVariantList bindings;
    for (int i = 0; i < values.count(); ++i) {
        if (!values.isGenerated(i))
            continue;
        names.append(quoteIdentifier(values.fieldName(i)));
        marks.append(QStringLiteral("?"));
        bindings.append(values.value(i));
    }
    AuditChange change;
    change.action = AuditChange::Action::Add;
    QVariantMap key;
    for (int i = 0; i < values.count(); ++i) {
        if (values.isGenerated(i))
            change.after.insert(values.fieldName(i), values.value(i));
    }
    const QSqlIndex primary = primaryKey();
    for (int i = 0; i < primary.count(); ++i)
        key.insert(primary.fieldName(i), values.value(primary.fieldName(i)));
    change.row = AuditTrail::keyText(key);
    if (names.isEmpty())
        return runWithTrail(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedTable()), {}, change);
    return runWithTrail(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quotedTable(), names.join(QStringLiteral(", ")),
                                 marks.join(QStringLiteral(", "))),
                        bindings, change);
}

bool QuotedTableModel::updateRowInTable(int row, const QSqlRecord &values)
{
    QStringList sets;
    QVariantList bindings;
    for (int i = 0; i < values.count(); ++i) {
        if (!values.isGenerated(i))
            continue;
        sets.append(quoteIdentifier(values.fieldName(i)) + QStringLiteral(" = ?"));
        bindings.append(values.value(i));
    }
    if (sets.isEmpty())
        return true;
    QVariantList keyBindings;
    const QString where = whereKey(row, keyBindings);
    AuditChange change;
    change.action = AuditChange::Action::Change;
    change.before = readRow(where, keyBindings);
    change.after = change.before;
    for (int i = 0; i < values.count(); ++i) {
        if (values.isGenerated(i))
            change.after.insert(values.fieldName(i), values.value(i));
    }
    change.row = keyText(row);
    return runWithTrail(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(quotedTable(), sets.join(QStringLiteral(", ")), where),
                        bindings + keyBindings, change);
}

bool QuotedTableModel::deleteRowFromTable(int row)
{
    QVariantList bindings;
    const QString where = whereKey(row, bindings);
    AuditChange change;
    change.action = AuditChange::Action::Delete;
    change.before = readRow(where, bindings);
    change.row = keyText(row);
    return runWithTrail(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quotedTable(), where), bindings,
                        change);
}
