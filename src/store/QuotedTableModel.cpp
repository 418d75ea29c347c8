#include "store/QuotedTableModel.h"

#include "store/TableSchema.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

QString QuotedTableModel::selectStatement() const
{
    const QSqlRecord fields = record();
    QStringList names;
    for (int i = 0; i < fields.count(); ++i)
        names.append(quoteIdentifier(fields.fieldName(i)));
    if (names.isEmpty())
        return {};
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), quoteIdentifier(tableName()));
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
    return true;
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
    if (names.isEmpty())
        return run(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(tableName())), {});
    return run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(quoteIdentifier(tableName()), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               bindings);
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
    const QString where = whereKey(row, bindings);
    return run(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                   .arg(quoteIdentifier(tableName()), sets.join(QStringLiteral(", ")), where),
               bindings);
}

bool QuotedTableModel::deleteRowFromTable(int row)
{
    QVariantList bindings;
    const QString where = whereKey(row, bindings);
    return run(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoteIdentifier(tableName()), where), bindings);
}
