#pragma once

#include <QSqlTableModel>

// A table model whose statements quote every field name, so fields named
// like "H.H.T" or "[HHT]" read and write as themselves (the SQLite driver
// takes a bracketed name for an already quoted one). Values are bound.
class QuotedTableModel : public QSqlTableModel
{
    Q_OBJECT
public:
    using QSqlTableModel::QSqlTableModel;

protected:
    QString selectStatement() const override;
    bool insertRowIntoTable(const QSqlRecord &values) override;
    bool updateRowInTable(int row, const QSqlRecord &values) override;
    bool deleteRowFromTable(int row) override;

private:
    QString whereKey(int row, QVariantList &bindings) const;
    bool run(const QString &sql, const QVariantList &bindings);
};
