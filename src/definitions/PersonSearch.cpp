#include "definitions/PersonSearch.h"

#include "common/VeskError.h"
#include "store/Database.h"

#include <QSqlQuery>

PersonSearch::PersonSearch(Database &db, const PeriodTableNames &names, Scope scope)
    : m_db(db)
    , m_names(names)
    , m_scope(scope)
{
}

PersonQuery PersonSearch::query(const QString &text) const
{
    PersonQuery query(m_names, m_scope == Scope::WithResults ? PersonQuery::Form::WithResults
                                                             : PersonQuery::Form::AllPersons);
    if (!query.setSearchColumn(m_column))
        throw VeskError(QStringLiteral("Aranan saha bilinmiyor: %1").arg(m_column));
    query.setSearchText(text);
    if (!m_thenBy.isEmpty())
        query.setThenBy(m_thenBy);
    return query;
}

QList<QSqlRecord> PersonSearch::run(const QString &text) const
{
    const PersonQuery query = this->query(text);
    QSqlQuery q = m_db.exec(query.sql(), query.bindings());
    QList<QSqlRecord> rows;
    while (q.next())
        rows.append(q.record());
    return rows;
}
