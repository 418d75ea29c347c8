#include "store/PersonQuery.h"

#include "common/TurkishLocale.h"
#include "store/TableSchema.h"
#include "store/TableSchemas.h"

namespace {
const QStringList kDerived = {QStringLiteral("ADISOYADI"),  QStringLiteral("DepartmanStr"),
                              QStringLiteral("AltDepartmanStr"), QStringLiteral("Mesai1Str"),
                              QStringLiteral("Mesai2Str"),  QStringLiteral("Mesai3Str"),
                              QStringLiteral("Mesai4Str")};

QString canonical(const QString &column)
{
    for (const QString &d : kDerived)
        if (d.compare(column, Qt::CaseInsensitive) == 0)
            return d;
    if (const FieldDef *f = TableSchemas::personel().field(column))
        return f->name;
    return {};
}
} // namespace

PersonQuery::PersonQuery(const PeriodTableNames &names, Form form)
    : m_names(names)
    , m_form(form)
{
}

QStringList PersonQuery::searchableColumns()
{
    QStringList columns;
    for (const FieldDef &f : TableSchemas::personel().allFields())
        columns.append(f.name);
    return columns + kDerived;
}

bool PersonQuery::setSearchColumn(const QString &column)
{
    const QString c = canonical(column);
    if (c.isEmpty())
        return false;
    m_searchColumn = c;
    return true;
}

QString PersonQuery::expressionFor(const QString &column) const
{
    if (column == QStringLiteral("ADISOYADI"))
        return QStringLiteral("(COALESCE(p.\"ISIM\", '') || ' ' || COALESCE(p.\"SOYAD\", ''))");
    if (column == QStringLiteral("DepartmanStr"))
        return QStringLiteral("d.\"Ad\"");
    if (column == QStringLiteral("AltDepartmanStr"))
        return QStringLiteral("a.\"Ad\"");
    if (column.startsWith(QStringLiteral("Mesai")) && column.endsWith(QStringLiteral("Str")))
        return QStringLiteral("m%1.\"Ad\"").arg(column.mid(5, 1));
    if (column == QStringLiteral("NO"))
        return QStringLiteral("CAST(p.\"NO\" AS INTEGER)");
    return QStringLiteral("p.") + quoteIdentifier(column);
}

QString PersonQuery::sql() const
{
    const QString persons = quoteIdentifier(m_names.persons());
    const QString shifts = quoteIdentifier(m_names.shifts());
    QString select = QStringLiteral("SELECT p.*, (COALESCE(p.\"ISIM\", '') || ' ' || COALESCE(p.\"SOYAD\", '')) AS \"ADISOYADI\", "
                                    "d.\"Ad\" AS \"DepartmanStr\", a.\"Ad\" AS \"AltDepartmanStr\"");
    for (int i = 1; i <= 4; ++i)
        select += QStringLiteral(", m%1.\"Ad\" AS \"Mesai%1Str\"").arg(i);
    QString from;
    if (m_form == Form::WithResults) {
        select += QStringLiteral(", t.\"Sicil\" AS \"sicil\"");
        from = QStringLiteral(" FROM %1 t LEFT JOIN %2 p ON p.\"NO\" = t.\"Sicil\"")
                   .arg(quoteIdentifier(m_names.totalResults()), persons);
    } else {
        from = QStringLiteral(" FROM %1 p").arg(persons);
    }
    from += QStringLiteral(" LEFT JOIN \"Departman\" d ON d.\"No\" = p.\"DEPARTMAN\""
                           " LEFT JOIN \"AltDepartman\" a ON a.\"No\" = p.\"ALTDEPARTMAN\"");
    for (int i = 1; i <= 4; ++i)
        from += QStringLiteral(" LEFT JOIN %1 m%2 ON m%2.\"No\" = p.\"MESAI%2\"").arg(shifts).arg(i);

    QString where;
    if (!m_searchColumn.isEmpty() && !m_searchText.isEmpty())
        where = QStringLiteral(" WHERE instr(TRUPPER(substr(CAST(%1 AS TEXT), 1, 70)), ?) > 0")
                    .arg(expressionFor(m_searchColumn));
    QStringList order;
    if (!m_searchColumn.isEmpty())
        order.append(expressionFor(m_searchColumn));
    if (const QString then = canonical(m_thenBy); !then.isEmpty())
        order.append(expressionFor(then));
    order.append(QStringLiteral("p.\"KAYITNO\""));
    return select + from + where + QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
}

QVariantList PersonQuery::bindings() const
{
    if (m_searchColumn.isEmpty() || m_searchText.isEmpty())
        return {};
    return {TurkishLocale::toUpper(m_searchText)};
}
