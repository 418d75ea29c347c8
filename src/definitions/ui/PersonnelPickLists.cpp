#include "definitions/ui/PersonnelPickLists.h"

#include <algorithm>

namespace PersonnelPickLists {

QList<CodeComboBox::Entry> codes(Database &db, const PeriodTableNames &names, CodeTableSearch::Kind kind)
{
    QList<QVariantList> rows = CodeTableSearch(db, names, kind).run(QString());
    std::sort(rows.begin(), rows.end(), [](const QVariantList &a, const QVariantList &b) { return a[0].toInt() < b[0].toInt(); });
    QList<CodeComboBox::Entry> entries{{QStringLiteral("Yok"), 0}};
    for (const QVariantList &row : std::as_const(rows))
        if (row.value(0).toInt() > 0)
            entries.append({QStringLiteral("%1 - %2").arg(row.value(0).toInt()).arg(row.value(1).toString()),
                            row.value(0).toInt()});
    return entries;
}

QHash<int, QString> names(Database &db, const PeriodTableNames &tableNames, CodeTableSearch::Kind kind)
{
    QHash<int, QString> byNumber;
    for (const QVariantList &row : CodeTableSearch(db, tableNames, kind).run(QString()))
        byNumber.insert(row.value(0).toInt(), row.value(1).toString());
    return byNumber;
}

QStringList maritalStates()
{
    return {QString(), QStringLiteral("Evli"), QStringLiteral("Bekar")};
}

QStringList sexes()
{
    return {QString(), QStringLiteral("Kadın"), QStringLiteral("Erkek")};
}

QStringList bloodGroups()
{
    return {QString(),
            QStringLiteral("0 RH +"),
            QStringLiteral("0 RH -"),
            QStringLiteral("A RH +"),
            QStringLiteral("A RH -"),
            QStringLiteral("B RH +"),
            QStringLiteral("B RH -"),
            QStringLiteral("AB RH +"),
            QStringLiteral("AB RH -")};
}

} // namespace PersonnelPickLists
