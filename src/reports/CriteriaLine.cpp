#include "reports/CriteriaLine.h"

#include "store/Database.h"

#include <QSqlQuery>
#include <QStringList>

namespace CriteriaLine {

QString build(Database &db, const QString &selectionTable, bool filter, bool show)
{
    if (!filter || !show || !db.tableExists(Location::Root, selectionTable))
        return {};
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"Secilen\" FROM %1 WHERE COALESCE(\"Secilen\", '') <> '' "
                                         "GROUP BY \"Secilen\" ORDER BY \"Secilen\"")
                              .arg(Database::qualified(Location::Root, selectionTable)));
    QStringList values;
    while (q.next())
        values.append(q.value(0).toString());
    return QStringLiteral("Seçilen Kriterler: ") + values.join(QStringLiteral(", "));
}

} // namespace CriteriaLine
