#pragma once

#include <QString>

class Database;

// The criteria line of a filtered report: the distinct non-empty "Secilen"
// values of the selection table, ascending, after "Seçilen Kriterler: ".
namespace CriteriaLine {

QString build(Database &db, const QString &selectionTable, bool filter, bool show);

} // namespace CriteriaLine
