#pragma once

#include "settings/PeriodTableNames.h"
#include "store/PersonQuery.h"

#include <QList>
#include <QSqlRecord>
#include <QString>

class Database;

// The persons the search and selection dialogs list: every person of the open
// period (or only those with a totals row), filtered by Turkish upper-case
// containment of the typed text in one column and ordered by it. The text is
// always a bound value.
class PersonSearch
{
public:
    enum class Scope { AllPersons, WithResults };

    PersonSearch(Database &db, const PeriodTableNames &names, Scope scope = Scope::AllPersons);

    // `field` is a person field or a derived column ("ADISOYADI", "DepartmanStr", …).
    void setColumn(const QString &field) { m_column = field; }
    void setThenBy(const QString &field) { m_thenBy = field; }
    // The query run() runs, for a report that lists the same persons.
    PersonQuery query(const QString &text) const;
    QList<QSqlRecord> run(const QString &text) const;

private:
    Database &m_db;
    PeriodTableNames m_names;
    Scope m_scope;
    QString m_column = QStringLiteral("ADISOYADI");
    QString m_thenBy;
};
