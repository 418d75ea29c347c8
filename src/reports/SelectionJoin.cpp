#include "reports/SelectionJoin.h"

#include "settings/PeriodTableNames.h"
#include "store/Database.h"

SelectionJoin SelectionJoin::build(const PeriodTableNames &names, bool filter, const QString &personColumn,
                                   const QString &selectionTable)
{
    SelectionJoin join;
    // The person table is always joined, so SICILNO is at hand as sp."SICILNO".
    const QString persons = QStringLiteral(" LEFT JOIN %1 sp ON sp.\"NO\" = %2 ")
                                .arg(Database::qualified(Location::Data, names.persons()), personColumn);
    if (filter) {
        join.columns = QStringLiteral("sel.\"SECILEN\" AS \"SECILEN\", sel.\"SECILENSAHA\" AS \"SECILENSAHA\", "
                                      "sel.\"OTOSIRA\" AS \"OTOSIRA\"");
        join.joins = QStringLiteral(" INNER JOIN %1 sel ON sel.\"NO\" = %2 ")
                         .arg(Database::qualified(Location::Root, selectionTable), personColumn)
                     + persons;
        join.orderPrefix = QStringLiteral("sel.\"OTOSIRA\", ");
    } else {
        join.columns = QStringLiteral("sd.\"Ad\" AS \"SECILEN\", 'Departman' AS \"SECILENSAHA\", 0 AS \"OTOSIRA\"");
        join.joins = persons + QStringLiteral(" LEFT JOIN %1 sd ON sd.\"No\" = sp.\"DEPARTMAN\" ")
                                   .arg(Database::qualified(Location::Data, QStringLiteral("Departman")));
    }
    return join;
}
