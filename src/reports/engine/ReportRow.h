#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class QSqlQuery;

// One data row of a report, its values looked up by column name
// (case-insensitive). Rows of one query share the name index.
class ReportRow
{
public:
    // Column positions by lower-case name and, so that most look-ups need no
    // lower-casing, by the name as the query spells it.
    struct Index
    {
        QHash<QString, int> positions;
        int columns = 0;
    };

    ReportRow() = default;
    ReportRow(std::shared_ptr<const Index> index, QVariantList values)
        : m_index(std::move(index)), m_values(std::move(values))
    {
    }

    // The name index of a query's columns.
    static std::shared_ptr<const Index> indexOf(const QSqlQuery &query);
    static std::shared_ptr<const Index> indexOf(const QStringList &names);
    // The current row of a query.
    static ReportRow fromQuery(const QSqlQuery &query, const std::shared_ptr<const Index> &index);

    bool has(const QString &name) const;
    QVariant value(const QString &name) const;
    qint64 integer(const QString &name) const { return value(name).toLongLong(); }
    double real(const QString &name) const { return value(name).toDouble(); }
    QString text(const QString &name) const { return value(name).toString(); }

private:
    std::shared_ptr<const Index> m_index;
    QVariantList m_values;
};
