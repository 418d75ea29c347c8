#pragma once

#include "settings/PeriodTableNames.h"
#include "store/TableSchema.h"

#include <QList>

// The tables the start-up creates and upgrades by itself, in catalogue order,
// under the names of the period in use.
struct CatalogueEntry
{
    QString name;
    TableSchema schema;
    TableRoleTag role = TableRoleTag::Catalogue;
};

namespace TableCatalogue {

QList<CatalogueEntry> entries(const PeriodTableNames &names);
// The layout of a table by its name: fixed names, archive forms
// (yyyymm + Per/Mes/Iz/Kay/Yer), saved months (Sc/Tm + yyyymm), the report
// scratch results ("GelmPuan", "Gelmtop"), "ONL" + yyyymm, "YMK" + yyyy.
// Returns nullptr for an unknown name.
const TableSchema *schemaForName(const QString &name);

} // namespace TableCatalogue
