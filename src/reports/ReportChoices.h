#pragma once

#include <QList>
#include <QPair>
#include <QString>

class Database;

// What the preparation window offers and checks before a report: the leave
// types in table order, the size of a selection table, whether an annual
// leave type exists.
namespace ReportChoices {

QList<QPair<int, QString>> leaveTypes(Database &db);
int selectionCount(Database &db, const QString &table);
bool hasAnnualLeaveType(Database &db);

} // namespace ReportChoices
