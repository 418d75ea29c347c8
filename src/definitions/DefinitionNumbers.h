#pragma once

#include <QString>

class Database;

// Numbers and names of new definition records: a new shift is "Mesai " and
// the highest shift number + 1, a calendar "Takvim …", a settings record
// "Tanım …", a leave type "İzin …".
namespace DefinitionNumbers {

enum class Kind { Shift, Calendar, Settings, Leave };

QString nameFor(Kind kind, int no);
// The highest `No` of a data table (0 when empty).
int highest(Database &db, const QString &table);

} // namespace DefinitionNumbers
