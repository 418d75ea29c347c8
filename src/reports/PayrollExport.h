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
// The days the daily results cover, "01.02.2026 - 28.02.2026"; empty
// when there are none.
QString resultsPeriod(Database &db, const PeriodTableNames &names);
// `build` and write to `path`, the period noted beside the file. Every
// refusal (a value that does not fit, a file that cannot be written) also
// says which period the file still at `path` belongs to. Returns the file's
// person count. Throws VeskError.
int writeFile(Database &db, const PeriodTableNames &names, bool filter, const QString &path,
              Progress *progress = nullptr);

} // namespace PayrollExport
