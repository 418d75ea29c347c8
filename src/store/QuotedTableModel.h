#pragma once

#include "store/AuditTrail.h"

#include <QSqlTableModel>

// A table model whose statements quote every field name, so fields named
// like "H.H.T" or "[HHT]" read and write as themselves (the SQLite driver
// takes a bracketed name for an already quoted one). Values are bound.
class QuotedTableModel : public QSqlTableModel
{
    Q_OBJECT
public:
    using QSqlTableModel::QSqlTableModel;

    // The command written to the change trail with each row this model
    // stores ("Personel kartı"); the table's name when not set.
    void setAuditCommand(const QString &command) { m_auditCommand = command; }
    // The generated key of the last row this model inserted (the trail row
    // written after it has a key of its own).
    QVariant lastInsertId() const { return m_lastInsertId; }

protected:
    QString selectStatement() const override;
    bool insertRowIntoTable(const QSqlRecord &values) override;
    bool updateRowInTable(int row, const QSqlRecord &values) override;
    bool deleteRowFromTable(int row) override;

private:
    QString quotedTable() const;
    QString whereKey(int row, QVariantList &bindings) const;
    QString keyText(int row) const;
    bool run(const QString &sql, const QVariantList &bindings);
    QVariantMap readRow(const QString &where, const QVariantList &bindings);
    // Runs the statement and writes its trail row in one transaction.
    bool runWithTrail(const QString &sql, const QVariantList &bindings, AuditChange change);

    QString m_auditCommand;
    QVariant m_lastInsertId;
};
