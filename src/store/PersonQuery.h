#pragma once

#include "settings/PeriodTableNames.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// The persons of the open period with their derived name columns
// ("ADISOYADI", "DepartmanStr", "AltDepartmanStr", "Mesai1Str" … "Mesai4Str"),
// either every person or — the results form — only those with a row in the
// period's totals (then with the column "sicil"). An optional search keeps the
// persons whose search expression contains the typed text, compared in
// Turkish upper case; the text is always a bound value, never query text.
class PersonQuery
{
public:
    enum class Form { AllPersons, WithResults };

    explicit PersonQuery(const PeriodTableNames &names, Form form = Form::AllPersons);

    // The column searched and sorted by: a person field ("ISIM", "NO", …) or a
    // derived column. Unknown names are refused (returns false).
    bool setSearchColumn(const QString &column);
    void setSearchText(const QString &text) { m_searchText = text; }
    // Optional extra sort column after the search column (e.g. "SICILNO").
    void setThenBy(const QString &column) { m_thenBy = column; }

    QString sql() const;
    QVariantList bindings() const;

    // Every column the query offers for searching.
    static QStringList searchableColumns();

private:
    QString expressionFor(const QString &column) const;

    PeriodTableNames m_names;
    Form m_form;
    QString m_searchColumn;
    QString m_searchText;
    QString m_thenBy;
};
