#pragma once

#include <QString>

class PeriodTableNames;

// The data set text of a summary form over one of the period's result
// tables (aliased s): the form's columns with the selection columns, only
// the rows its condition keeps; with the filter the persons of the report
// selection in its order, without it the persons of the period's person
// table.
namespace SummaryQuery {

// `table` is the period's table name, `condition` a text with bound values
// only, `order` what follows the selection's order.
QString build(const PeriodTableNames &names, bool filter, const QString &table, const QString &columns,
              const QString &condition, const QString &order, bool distinct = false);

} // namespace SummaryQuery
