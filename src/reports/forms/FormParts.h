#pragma once

#include "reports/engine/Band.h"

#include <QString>
#include <QVariantList>

class BandWriter;
class ColumnSet;
class Database;
class ReportBands;
struct PageFrame;

// Small pieces the tabular forms put together the same way.
namespace FormParts {

// A thin gap and a rule across the page body: under the column heads and
// above the summary.
void closingRule(Band &band, const ReportBands &bands, const PageFrame &frame);
// The heads of the visible columns, underlined.
Band headings(const ColumnSet &columns, const ReportBands &bands, const PageFrame &frame, double height);
// Every row of the query, in order, to the writer; then the summary.
void writeAll(BandWriter &writer, Database &db, const QString &sql, const QVariantList &bindings = {});

} // namespace FormParts
