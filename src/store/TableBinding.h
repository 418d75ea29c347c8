#pragma once

class QObject;
class PeriodTableNames;

// Table models of a window carry a "TableRoleTag" property (see
// PeriodTableNames). ApplyTableNames points every tagged QSqlTableModel among
// the window's children at the names of the period in use (tag 2..10) or just
// closes it (tag 1); CloseDataSets closes every table and query model.
void ApplyTableNames(QObject *window, const PeriodTableNames &names);
void CloseDataSets(QObject *window);

inline constexpr const char *TableRoleTagProperty = "TableRoleTag";
