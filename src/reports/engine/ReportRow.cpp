#include "reports/engine/ReportRow.h"

#include <QSqlQuery>
#include <QSqlRecord>

std::shared_ptr<const ReportRow::Index> ReportRow::indexOf(const QSqlQuery &query)
{
    const QSqlRecord record = query.record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    return indexOf(names);
}

std::shared_ptr<const ReportRow::Index> ReportRow::indexOf(const QStringList &names)
{
    auto index = std::make_shared<Index>();
    index->columns = int(names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QString key = names.at(i).toLower();
        if (!index->positions.contains(key)) // the first of equal names wins, as in the query's own record
            index->positions.insert(key, i);
    }
    for (const QString &name : names) {
        if (!index->positions.contains(name))
            index->positions.insert(name, index->positions.value(name.toLower()));
    }
    return index;
}

ReportRow ReportRow::fromQuery(const QSqlQuery &query, const std::shared_ptr<const Index> &index)
{
    QVariantList values;
    values.reserve(index->columns);
    for (int i = 0; i < index->columns; ++i)
        values.append(query.value(i));
    return ReportRow(index, std::move(values));
}

bool ReportRow::has(const QString &name) const
{
    return m_index && (m_index->positions.contains(name) || m_index->positions.contains(name.toLower()));
}

QVariant ReportRow::value(const QString &name) const
{
    if (!m_index)
        return {};
    auto it = m_index->positions.constFind(name);
    if (it == m_index->positions.cend())
        it = m_index->positions.constFind(name.toLower());
    if (it == m_index->positions.cend() || it.value() >= m_values.size())
        return {};
    return m_values.at(it.value());
}
