#pragma once

#include "reports/engine/ReportItem.h"

#include <QList>
#include <QStringList>

class ReportDocument;

// The printed cells of every row of one band kind, in print order: what the
// form tests compare against their hand-checked texts.
QList<QStringList> bandRows(const ReportDocument &doc, BandKind band = BandKind::Detail);
