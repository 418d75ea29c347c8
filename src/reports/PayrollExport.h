#pragma once

#include "reports/PayrollRecord.h"
#include "reports/PayrollTransferFile.h"

class Database;
class PeriodTableNames;
class Progress;
class ReportRow;

// The payroll transfer file straight from the period totals, without a
// report: the same persons in the same order as the total report.
namespace PayrollExport {

// A totals row of the period report query as a transfer-file record.
PayrollRecord recordFrom(const ReportRow &row);
// Every person of the totals (only the report selection with `filter`).
// Throws VeskError when a value does not fit the layout.
PayrollTransferFile build(Database &db, const PeriodTableNames &names, bool filter, Progress *progress = nullptr);

} // namespace PayrollExport
