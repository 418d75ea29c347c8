#pragma once

#include "reports/engine/ReportDocument.h"

#include <QStringList>

#include <memory>

// A small generated report: a header, a column header, persons with Turkish
// names (one holding a quote and a comma), a coloured row, a logo and enough
// rows for `pages` pages.
std::unique_ptr<ReportDocument> sampleDocument(int rows = 12);
QStringList sampleNames();
