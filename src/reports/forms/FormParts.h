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

// Every row of the query, in order, to the writer; then the summary.
void writeAll(BandWriter &writer, Database &db, const QString &sql, const QVariantList &bindings = {});

} // namespace FormParts
