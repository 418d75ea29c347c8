#pragma once

#include "common/ui/CodeComboBox.h"
#include "definitions/CodeTableSearch.h"

#include <QHash>

class Database;

// The pick lists of the person fields: "Yok" 0, then the rows of a code
// table with a number above 0, as number and name; and the fixed lists.
namespace PersonnelPickLists {

QList<CodeComboBox::Entry> codes(Database &db, const PeriodTableNames &names, CodeTableSearch::Kind kind);
// Number → name of the same table.
QHash<int, QString> names(Database &db, const PeriodTableNames &names, CodeTableSearch::Kind kind);
QStringList maritalStates();
QStringList sexes();
QStringList bloodGroups();

} // namespace PersonnelPickLists
