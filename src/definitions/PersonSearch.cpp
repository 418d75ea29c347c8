#include "definitions/PersonSearch.h"

#include "common/TurkishCollation.h"
#include "common/VeskError.h"
#include "store/Database.h"

#include <QSqlQuery>

#include <algorithm>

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

namespace {
// Texts in Turkish alphabetical order; numbers and the rest keep the
// database's order (it already compares them right).
int compareValues(const QVariant &a, const QVariant &b)
{
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return TurkishCollation::compare(a.toString(), b.toString());
    return 0;
}
} // namespace

QList<QSqlRecord> PersonSearch::run(const QString &text) const
{
    const PersonQuery query = this->query(text);
    QSqlQuery q = m_db.exec(query.sql(), query.bindings());
    QList<QSqlRecord> rows;
    while (q.next())
        rows.append(q.record());
    // The database orders by code points and would put Ç, Ö, Ş, İ, Ü after Z.
    std::stable_sort(rows.begin(), rows.end(), [this](const QSqlRecord &a, const QSqlRecord &b) {
        int order = compareValues(a.value(m_column), b.value(m_column));
        if (order == 0 && !m_thenBy.isEmpty())
            order = compareValues(a.value(m_thenBy), b.value(m_thenBy));
        return order < 0;
    });
    return rows;
}
